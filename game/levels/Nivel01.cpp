/*
 * Runs the first level's chain: Inicio places the opening fighter and shows the first text, then
 * Paso reacts to selected report counts with a new text and the next group, until the exit is told
 * to open. Spawning and texts go through the inherited helpers, while estandar adds a fully random
 * spawn.
 */
#include "game/levels/Nivel01.h"

#include "engine/core/Runtime.h"
#include "engine/core/Send.h"
#include "game/contract/Names.h"

namespace game {

void Nivel01::bind(engine::Binding<Nivel01>& b) {
    bindComunes(b);
    b.field("mision", &Nivel01::mision)
     .handler<&Nivel01::Findelamision>(msg::Findelamision);
}

// The first fighter's death brings four more; those four bring eleven standard fighters;
// those eleven bring the boss, whose death opens the exit: 1 + 4 + 11 + 1 = 17 reports.
void Nivel01::Inicio() {
    if (!Peleadores.empty()) aparecerExacto(Peleadores[0], 4);
    engine::GameObject* compass = scene().findWithTag(tags::Brujula);
    brujula = compass ? &compass->transform() : nullptr;
    texto(0);
}

void Nivel01::Paso(std::int32_t numero) {
    // Must equal the gap between the wave's case and the boss's: 5 + 11 = 16.
    constexpr std::size_t kEstandares = 11;
    switch (numero) {
    case 1: {
        texto(1);
        constexpr std::size_t kPuntos[] = {0, 2, 4, 3};
        // Template 1 goes to point 2, for example; a list that is too short passes an empty
        // template, which clonar logs.
        for (std::size_t i = 0; i < 4; ++i) aparecer(i < Peleadores.size() ? Peleadores[i] : nullptr, kPuntos[i]);
        // Asked after the spawns, so that the new fighters can be among the compass's candidates.
        if (engine::Transform* compass = brujula.get()) engine::send(*compass, msg::BuscarObjetivos);
        break;
    }
    case 5:
        texto(2);
        for (std::size_t i = 0; i < kEstandares; ++i) estandar();
        break;
    case 16:
        texto(3);
        aparecer(PeleadorGefe, 4);
        break;
    case 17:
        texto(4);
        abrir(scene().find(objects::Entrada));
        break;
    default:
        break;
    }
}

// Template, position point (plus the offset) and rotation point are three independent draws.
void Nivel01::estandar() {
    // All draws come before the checks, so a missing point does not change how many are used. A
    // fighter may stand at point 2 yet face as point 0 does.
    engine::Random& random = runtime().random;
    const int puntos = static_cast<int>(SpanwPoints.size());
    const int r1 = random.range(0, static_cast<int>(PeleadoresEstandar.size()));
    const int r2 = random.range(0, puntos);
    const engine::Vec3 offset = offsetAleatorio();
    const int r3 = random.range(0, puntos);
    engine::Transform* posicion = punto(static_cast<std::size_t>(r2));
    engine::Transform* giro = punto(static_cast<std::size_t>(r3));
    if (!posicion || !giro) return;
    clonar(r1 < static_cast<int>(PeleadoresEstandar.size()) ? PeleadoresEstandar[r1] : nullptr,
           posicion->position() + offset, giro->rotation());
}

} // namespace game
