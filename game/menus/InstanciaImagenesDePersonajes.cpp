/*
 * Turns a message carrying a fighter id into a portrait: the id picks a template from the bound
 * list, which is instantiated under the spawner's own parent. No reference to the new portrait is
 * kept, so this component cannot replace or remove it later.
 */
#include "game/menus/InstanciaImagenesDePersonajes.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/contract/FighterId.h"
#include "game/contract/Names.h"

namespace game {

void InstanciaImagenesDePersonajes::bind(engine::Binding<InstanciaImagenesDePersonajes>& b) {
    b.field("ImagenDelJugador", &InstanciaImagenesDePersonajes::ImagenDelJugador)
        .handler<&InstanciaImagenesDePersonajes::instanceImagen>(msg::instanceImagen);
}

// A sibling of the spawner at its place, unturned.
void InstanciaImagenesDePersonajes::instanceImagen(std::int32_t JugadorSeleccionado) {
    const engine::TemplateRef* retrato = entradaDeLuchador(
        ImagenDelJugador, JugadorSeleccionado, "InstanciaImagenesDePersonajes on '" + gameObject().name + "'", "ImagenDelJugador");
    if (!retrato) return;
    // The first star follows the returned pointer, the second the template reference it points to.
    engine::instantiate(scene(), **retrato, transform().position(), engine::Quat{1, 0, 0, 0}, transform().parent());
    engine::debugLog("Echo");
}

}  // namespace game
