/*
 * Ties the boss's health, damage and push numbers to the field names templates set.
 */
#include "game/boss/EstatusIA.h"

namespace game {

void EstatusIA::bind(engine::Binding<EstatusIA>& b) {
    b.field("Vida", &EstatusIA::Vida)
        .field("DanoN", &EstatusIA::DanoN)
        .field("DanoF", &EstatusIA::DanoF)
        .field("FuerzaEmpuje", &EstatusIA::FuerzaEmpuje);
}

}  // namespace game
