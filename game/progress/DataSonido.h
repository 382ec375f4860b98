// game/progress/DataSonido.h — the player's music and effects volumes, in
// "AjustesSonido.Data", a settings file of their own beside the control layout.
#pragma once

#include "game/savefile/RecordLayout.h"

#include <array>

namespace game {

struct DataSonido {
    float VolumenMusica = 1;   ///< 0 (silent) to 1 (full)
    float VolumenEfectos = 1;  ///< 0 (silent) to 1 (full)

    bool operator==(const DataSonido&) const = default;
};

template <>
struct RecordLayout<DataSonido> {
    static constexpr std::string_view className = "DataSonido";
    static constexpr std::array<Field<DataSonido>, 2> fields{{
        {"VolumenMusica", &DataSonido::VolumenMusica},
        {"VolumenEfectos", &DataSonido::VolumenEfectos},
    }};
};

}  // namespace game
