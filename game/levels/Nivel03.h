// game/levels/Nivel03.h — the mission script of level 3, on "AdministradorDelNivel".
#pragma once

#include "game/levels/CadenaDeMisiones.h"

namespace game {

class Nivel03 : public CadenaDeMisiones {
public:
    std::vector<engine::Ref<engine::Transform>> Puertas;  ///< breakable doors (ObjetoDestruible)
    engine::Ref<engine::Transform> entrada;                ///< the level's exit (an "Abrir" handler)

    static void bind(engine::Binding<Nivel03>& b);

private:
    void Inicio() override;
    void Paso(std::int32_t numero) override;
};

} // namespace game
