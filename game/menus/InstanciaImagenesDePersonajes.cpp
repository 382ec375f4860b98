#include "game/menus/InstanciaImagenesDePersonajes.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/contract/Names.h"

namespace game {

void InstanciaImagenesDePersonajes::bind(engine::Binding<InstanciaImagenesDePersonajes>& b) {
    b.field("ImagenDelJugador", &InstanciaImagenesDePersonajes::ImagenDelJugador)
     .handler<&InstanciaImagenesDePersonajes::instanceImagen>(msg::instanceImagen);
}

// A sibling of the spawner at its place, unturned. A saved fighter id this HUD has no
// portrait for shows portrait 0 instead of reading past the array.
void InstanciaImagenesDePersonajes::instanceImagen(std::int32_t JugadorSeleccionado) {
    if (ImagenDelJugador.empty() || !ImagenDelJugador.front()) {
        engine::debugLog("InstanciaImagenesDePersonajes on '" + gameObject().name + "': no portraits in ImagenDelJugador");
        return;
    }
    std::size_t id = static_cast<std::size_t>(JugadorSeleccionado);
    if (JugadorSeleccionado < 0 || id >= ImagenDelJugador.size() || !ImagenDelJugador[id]) {
        engine::debugLog("InstanciaImagenesDePersonajes: fighter " + std::to_string(JugadorSeleccionado) +
                         " has no portrait among the " + std::to_string(ImagenDelJugador.size()) + "; portrait 0 shows instead");
        id = 0;
    }
    engine::instantiate(scene(), *ImagenDelJugador[id], transform().position(), engine::Quat{1, 0, 0, 0},
                        transform().parent());
    engine::debugLog("Echo");
}

} // namespace game
