// game/levels/Nivel04.h — the mission script of level 4, on "AdministradorDelNivel".
#pragma once

#include "game/levels/CadenaDeMisiones.h"

namespace game {

class Nivel04 : public CadenaDeMisiones {
public:
    const Cadena& cadena() const override;

    static void bind(engine::Binding<Nivel04>& b);
};

}  // namespace game
