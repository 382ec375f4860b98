/*
 * Binds the four tuning fields under their own member names, so renaming a key breaks data that
 * uses it.
 */
#include "game/fighters/Movilidad.h"

namespace game {

void Movilidad::bind(engine::Binding<Movilidad>& b) {
    b.field("VelocidadMovimiento", &Movilidad::VelocidadMovimiento)
        .field("VelocidadParaCorrer", &Movilidad::VelocidadParaCorrer)
        .field("SuabidadRotacion", &Movilidad::SuabidadRotacion)
        .field("Correr", &Movilidad::Correr);
}

}  // namespace game
