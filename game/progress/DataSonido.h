// game/progress/DataSonido.h — the player's music and effects volumes, in
// "AjustesSonido.Data", a settings file of their own beside the control layout.
#pragma once

#include "game/progress/RecordBinding.h"

#include <array>

namespace game {

struct DataSonido {
    float VolumenMusica = 1;   ///< 0 (silent) to 1 (full)
    float VolumenEfectos = 1;  ///< 0 (silent) to 1 (full)

    static constexpr std::string_view className = "DataSonido";
    static constexpr auto fields = std::to_array<Field<DataSonido>>({
        {"VolumenMusica", &DataSonido::VolumenMusica},
        {"VolumenEfectos", &DataSonido::VolumenEfectos},
    });

    bool operator==(const DataSonido&) const = default;
    static void bind(engine::Binding<DataSonido>& b) { bindFromLayout(b); }
};

}  // namespace game
