// game/menus/InstanciaImagenesDePersonajes.h — the portrait spawner of the level HUD: places
// the chosen fighter's portrait beside itself. Each request adds one more portrait.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace game {

class InstanciaImagenesDePersonajes : public engine::Component {
public:
    std::vector<engine::TemplateRef> ImagenDelJugador;  ///< one portrait template per fighter id

    static void bind(engine::Binding<InstanciaImagenesDePersonajes>& b);

private:
    void instanceImagen(std::int32_t JugadorSeleccionado);
};

}  // namespace game
