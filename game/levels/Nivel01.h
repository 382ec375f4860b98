// game/levels/Nivel01.h — the mission script of level 1, on "AdministradorDelNivel".
#pragma once

#include "game/levels/CadenaDeMisiones.h"

namespace game {

class Nivel01 : public CadenaDeMisiones {
public:
    static void bind(engine::Binding<Nivel01>& b);

private:
    void Inicio() override;
    void Paso(std::int32_t numero) override;
    void estandar();
};

} // namespace game
