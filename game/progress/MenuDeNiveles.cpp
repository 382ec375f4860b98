/*
 * Reads the furthest level once at creation, limits it to the scenes available and sets the menu's
 * buttons from it. Continuar later uses that same number to pick a scene, so Escenas must not
 * shrink in between.
 */
#include "game/progress/MenuDeNiveles.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/contract/Names.h"
#include "game/progress/AvanceDelNivel.h"

#include <algorithm>

namespace game {

void MenuDeNiveles::bind(engine::Binding<MenuDeNiveles>& b) {
    b.field("Escenas", &MenuDeNiveles::Escenas)
        .field("Niveles", &MenuDeNiveles::Niveles)
        .field("BotonContinuar", &MenuDeNiveles::BotonContinuar)
        .field("Eleccion", &MenuDeNiveles::Eleccion)
        .handler<&MenuDeNiveles::Continuar>(msg::Continuar);
}

// A progress file from a longer game than this one's scenes opens the last level there is.
void MenuDeNiveles::start() {
    const auto niveles = static_cast<std::int32_t>(Escenas.size());
    // With four scenes, a stored 6 becomes 4 and a negative value becomes 0. If 2 is reached, the
    // buttons at indexes 0 and 1 show.
    alcanzado_ = std::clamp(nivelAlcanzado(runtime()), 0, niveles);
    for (std::size_t i = 0; i < Niveles.size(); ++i)
        if (engine::GameObject* boton = Niveles[i].get()) boton->setActive(std::int32_t(i) < alcanzado_);
    if (engine::GameObject* eleccion = Eleccion.get()) eleccion->setActive(alcanzado_ > 0);
    if (engine::Button* continuar = BotonContinuar.get()) {
        continuar->gameObject().setActive(alcanzado_ > 0);
        if (alcanzado_ > 0) continuar->caption = "Continuar · Nivel " + std::to_string(alcanzado_);
    }
}

void MenuDeNiveles::Continuar() {
    // The message can arrive without the button; at 0, the index below would wrap to a huge value.
    if (alcanzado_ <= 0) {
        engine::debugLog("Continuar: no level reached yet");
        return;
    }
    runtime().loadScene(Escenas[static_cast<std::size_t>(alcanzado_ - 1)]);
}

}  // namespace game
