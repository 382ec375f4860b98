// game/levels/Nivel02.h — the mission script of level 2, on "AdministradorDelNivel".
#pragma once

#include "game/levels/CadenaDeMisiones.h"

namespace game {

class Nivel02 : public CadenaDeMisiones {
public:
    const Cadena& cadena() const override;

    static void bind(engine::Binding<Nivel02>& b);
};

}  // namespace game
