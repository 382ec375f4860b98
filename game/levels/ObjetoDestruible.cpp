/*
 * Both damage messages feed one routine that lowers the health and breaks the object once none is
 * left. Breaking can also be requested directly through its own handler, and that path looks at
 * neither the flag nor the health.
 */
#include "game/levels/ObjetoDestruible.h"

#include "engine/core/Scene.h"
#include "game/contract/Names.h"
#include "game/contract/Saturada.h"

namespace game {

void ObjetoDestruible::bind(engine::Binding<ObjetoDestruible>& b) {
    b.field("PuertaBuena", &ObjetoDestruible::PuertaBuena)
        .field("PuertaRota", &ObjetoDestruible::PuertaRota)
        .field("Vida", &ObjetoDestruible::Vida)
        .field("tiempoDestroy", &ObjetoDestruible::tiempoDestroy)
        .field("Destructible", &ObjetoDestruible::Destructible)
        .handler<&ObjetoDestruible::Destruible>(msg::Destruible)
        .handler<&ObjetoDestruible::Dano1>(msg::Dano1)
        .handler<&ObjetoDestruible::Dano2>(msg::Dano2)
        .handler<&ObjetoDestruible::Destruir>(calls::Destruir);
}

void ObjetoDestruible::Destruible() { Destructible = true; }

void ObjetoDestruible::Dano1(std::int32_t Damage) { golpe(Damage); }
void ObjetoDestruible::Dano2(std::int32_t Damage) { golpe(Damage); }

void ObjetoDestruible::golpe(std::int32_t Damage) {
    // Hits that come before the object is made breakable are dropped, not stored up for later.
    if (!Destructible) return;
    Vida = restaSaturada(Vida, Damage);
    // With Vida 30, a hit of 20 leaves 10 and a second of 10 leaves 0, which breaks it.
    if (Vida <= 0) Destruir();
}

// Hits that arrive before the removal break it again, to the same effect.
void ObjetoDestruible::Destruir() {
    if (engine::GameObject* buena = PuertaBuena.get()) buena->setActive(false);
    if (engine::GameObject* rota = PuertaRota.get()) rota->setActive(true);
    scene().destroy(gameObject(), tiempoDestroy);
}

}  // namespace game
