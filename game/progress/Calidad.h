// game/progress/Calidad.h — the six graphics-level buttons of the settings: each sets the
// engine's quality level and stores it in the saved game through the menu's data manager.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "game/progress/DataAdministrador.h"

#include <cstdint>

namespace game {

class Calidad : public engine::Component {
public:
    engine::Ref<DataAdministrador> DataGame;  ///< holds and stores the graphics level

    void GraficosMuyBajos() { fijar(0); }
    void GraficosBajos() { fijar(1); }
    void GraficosMedioBajos() { fijar(2); }
    void GraficosNormales() { fijar(3); }
    void GraficosMedioAltos() { fijar(4); }
    void GraficosMuyAltos() { fijar(5); }
    /// Tries a level without storing it.
    void GraficosUpdate(std::int32_t GraficosLv);

    static void bind(engine::Binding<Calidad>& b);

private:
    void fijar(std::int32_t nivel);
};

}  // namespace game
