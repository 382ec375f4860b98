/*
 * Runs a mission chain as data: finishing a mission raises the counter, and the steps in the
 * chain's table that carry the new number have their actions carried out in order. One switch
 * sends each action to a small routine that shows text, spawns fighters, or messages a door or the
 * compass. Spawning goes through a shared lookup for the point and a shared cloning routine, which
 * log a missing point or template and let the chain carry on.
 */
#include "game/levels/CadenaDeMisiones.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/contract/Names.h"

namespace game {

namespace {
// The random spawn offset: whole numbers over −2 up to but not including 2.
constexpr int kDesdeOffset = -2;
// Exclusive, so each axis can get -2, -1, 0 or 1.
constexpr int kHastaOffset = 2;
}  // namespace

void CadenaDeMisiones::Findelamision() {
    // The counter moves before the lookup: a finish at mission 4 runs the steps numbered 5.
    ++mision;
    Paso(mision);
}

void CadenaDeMisiones::Paso(std::int32_t numero) {
    // The loop does not stop at the first match, so several steps may share a number and run in
    // table order. A number without a step does nothing.
    for (const PasoDeCadena& paso : cadena().pasos)
        if (paso.numero == numero) hacer(paso.acciones);
}

void CadenaDeMisiones::hacer(const std::vector<Accion>& acciones) {
    for (const Accion& a : acciones) hacer(a);
}

void CadenaDeMisiones::hacer(const Accion& a) {
    using T = Accion::Tipo;
    switch (a.tipo) {
    case T::Texto: texto(a.indice); break;
    // An index past the list becomes an empty template, which the cloning routine logs.
    case T::Nombrado: aparecer(a.indice < Peleadores.size() ? Peleadores[a.indice] : nullptr, a.punto); break;
    case T::NombradoExacto:
        if (a.indice < Peleadores.size()) aparecerExacto(Peleadores[a.indice], a.punto);
        break;
    case T::Estandar:
        // Here indice is a count of fighters to spawn, not an index.
        for (std::size_t i = 0; i < a.indice; ++i) estandar();
        break;
    case T::Oleada: oleada(a.punto); break;
    case T::Gefe: aparecer(PeleadorGefe, a.punto); break;
    case T::Puerta: puerta(a.indice); break;
    case T::Abrir:
        // A name in the action wins; without one the entrance is used, and with neither the null
        // target is logged.
        abrir(!a.nombre.empty() ? scene().find(a.nombre) : entrada ? &entrada->gameObject()
                                                                   : nullptr);
        break;
    // Stores the compass that the notify action below reads, so in a chain this one comes first
    // unless the reference is already set. A failed search clears it.
    case T::BuscarBrujula: {
        engine::GameObject* compass = scene().findWithTag(tags::Brujula);
        brujula = compass ? &compass->transform() : nullptr;
        break;
    }
    case T::AvisarBrujula:
        if (engine::Transform* compass = brujula.get()) engine::send(*compass, msg::BuscarObjetivos);
        break;
    }
}

// A scene short of an element its chain indexes loses that one action, says so once per
// action, and the chain goes on (the shipped-content check catches such scenes beforehand).
void CadenaDeMisiones::texto(std::size_t i) {
    engine::Transform* destino = Misiones.get();
    if (i >= misiones.size() || !destino) {
        engine::debugLog(gameObject().name + ": no mission text " + std::to_string(i) + " to show");
        return;
    }
    engine::send(*destino, msg::Escribir, misiones[i]);
}

engine::Transform* CadenaDeMisiones::punto(std::size_t k) const {
    engine::Transform* p = k < SpanwPoints.size() ? SpanwPoints[k].get() : nullptr;
    // The log is written here, so callers only have to test for null and give up.
    if (!p) engine::debugLog(gameObject().name + ": no spawn point " + std::to_string(k));
    return p;
}

void CadenaDeMisiones::clonar(const engine::TemplateRef& plantilla, engine::Vec3 en, engine::Quat giro) {
    if (!plantilla) {
        engine::debugLog(gameObject().name + ": an empty fighter template in its chain");
        return;
    }
    engine::instantiate(scene(), *plantilla, en, giro);
}

void CadenaDeMisiones::aparecer(const engine::TemplateRef& plantilla, std::size_t k) {
    engine::Transform* p = punto(k);
    // Leaving before the offset is drawn means a missing point uses up no random numbers.
    if (!p) return;
    clonar(plantilla, p->position() + offsetAleatorio(), p->rotation());
}

engine::Vec3 CadenaDeMisiones::offsetAleatorio() {
    engine::Random& random = runtime().random;
    const int x = random.range(kDesdeOffset, kHastaOffset);
    const int z = random.range(kDesdeOffset, kHastaOffset);
    // Height is untouched: draws of -2 and 1 move a point at (10, 0, 5) to (8, 0, 6).
    return {static_cast<float>(x), 0, static_cast<float>(z)};
}

void CadenaDeMisiones::aparecerExacto(const engine::TemplateRef& plantilla, std::size_t k) {
    if (engine::Transform* p = punto(k)) clonar(plantilla, p->position(), p->rotation());
}

void CadenaDeMisiones::oleada(std::size_t k) {
    constexpr std::size_t kPorOleada = 5;
    for (std::size_t i = 0; i < kPorOleada; ++i) {
        // A wave takes the first five standard fighters, one of each and not at random. They share
        // a point but each draws its own offset, so two can still land on the same spot.
        if (i < PeleadoresEstandar.size()) aparecer(PeleadoresEstandar[i], k);
        else engine::debugLog(gameObject().name + ": no standard fighter " + std::to_string(i) + " for its wave");
    }
}

void CadenaDeMisiones::estandar() {
    engine::Random& random = runtime().random;
    const int puntos = static_cast<int>(SpanwPoints.size());
    // The draws run in a fixed order: fighter, place, offset x and z, then facing. Reordering them
    // changes what a given random sequence spawns.
    const int r1 = random.range(0, static_cast<int>(PeleadoresEstandar.size()));
    const int r2 = random.range(0, puntos);
    const engine::Vec3 offset = offsetAleatorio();
    // A second, independent point supplies only the rotation, so a fighter may stand at one point
    // and face as another does.
    const int r3 = random.range(0, puntos);
    engine::Transform* posicion = punto(static_cast<std::size_t>(r2));
    engine::Transform* giro = punto(static_cast<std::size_t>(r3));
    if (!posicion || !giro) return;
    // With an empty fighter list no index passes this test, so the list is not read and the empty
    // template is logged instead.
    clonar(r1 < static_cast<int>(PeleadoresEstandar.size()) ? PeleadoresEstandar[r1] : nullptr,
           posicion->position() + offset, giro->rotation());
}

void CadenaDeMisiones::puerta(std::size_t i) {
    engine::Transform* door = i < Puertas.size() ? Puertas[i].get() : nullptr;
    if (door) engine::send(*door, msg::Destruible);
    else engine::debugLog(gameObject().name + ": no door " + std::to_string(i) + " to make breakable");
}

void CadenaDeMisiones::abrir(engine::GameObject* destino) {
    if (destino) engine::send(*destino, msg::Abrir);
    else engine::debugLog(gameObject().name + ": nothing to open at the end of its chain");
}

}  // namespace game
