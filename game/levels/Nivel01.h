// game/levels/Nivel01.h — the mission script of level 1, on "AdministradorDelNivel".
#pragma once

#include "game/levels/CadenaDeMisiones.h"

namespace game {

class Nivel01 : public CadenaDeMisiones {
public:
    const Cadena& cadena() const override;

    static void bind(engine::Binding<Nivel01>& b);
};

}  // namespace game
