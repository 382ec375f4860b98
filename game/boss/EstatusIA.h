// game/boss/EstatusIA.h — the boss's health and damage, a value record kept inline in its
// component and set per object in the template.
#pragma once

#include "engine/core/Binding.h"

namespace game {

struct EstatusIA {
    float Vida = 0;          ///< health points; alive while at least 1, commits to a fight from 25 up
    float DanoN = 0;         ///< damage of the ordinary blows, carried by "Dano1"
    float DanoF = 0;         ///< damage of the strong blows, carried by "Dano2"
    float FuerzaEmpuje = 0;  ///< kept for the templates; the knock-back reads the component's own field

    static void bind(engine::Binding<EstatusIA>& b);
};

}  // namespace game
