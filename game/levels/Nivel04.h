// game/levels/Nivel04.h — the mission script of level 4, on "AdministradorDelNivel".
#pragma once

#include "game/levels/CadenaDeMisiones.h"

namespace game {

class Nivel04 : public CadenaDeMisiones {
public:
    std::vector<engine::Ref<engine::Transform>> Puertas;  ///< breakable doors (ObjetoDestruible)
    engine::Ref<engine::Transform> entrada;                ///< the level's exit (an "Abrir" handler)

    static void bind(engine::Binding<Nivel04>& b);

private:
    void Inicio() override;
    void Paso(std::int32_t numero) override;
};

} // namespace game
