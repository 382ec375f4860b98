// game/fighters/Movilidad.h — the locomotion tuning a fighter keeps inline: the player's
// fighter walks and runs by it, the boss walks and turns by it.
#pragma once

#include "engine/core/Binding.h"

namespace game {

struct Movilidad {
    float VelocidadMovimiento = 0;  ///< walk speed, m/s
    float VelocidadParaCorrer = 0;  ///< run speed, m/s
    float SuabidadRotacion = 0;     ///< fraction of the remaining turn done per frame, 0 to 1
    bool Correr = false;            ///< run switch; follows the run button every living frame

    static void bind(engine::Binding<Movilidad>& b);
};

}  // namespace game
