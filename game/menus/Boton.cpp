/*
 * Binds the pointer flag as a field under its own name.
 */
#include "game/menus/Boton.h"

namespace game {

void Boton::bind(engine::Binding<Boton>& b) { b.field("pulsado", &Boton::pulsado); }

}  // namespace game
