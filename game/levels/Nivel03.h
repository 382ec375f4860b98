// game/levels/Nivel03.h — the mission script of level 3, on "AdministradorDelNivel".
#pragma once

#include "game/levels/CadenaDeMisiones.h"

namespace game {

class Nivel03 : public CadenaDeMisiones {
public:
    const Cadena& cadena() const override;

    static void bind(engine::Binding<Nivel03>& b);
};

}  // namespace game
