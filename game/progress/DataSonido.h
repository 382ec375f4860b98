// game/progress/DataSonido.h — the player's music and effects volumes, in
// "AjustesSonido.Data", a settings file of their own beside the control layout.
#pragma once

#include "game/progress/RecordBinding.h"

#include <array>

namespace game {

struct DataSonido {
    float VolumenMusica = 1;   ///< 0 (silent) to 1 (full)
    float VolumenEfectos = 1;  ///< 0 (silent) to 1 (full)

    bool operator==(const DataSonido&) const = default;

    /// Its fields as a scene sets them, by the names of its layout.
    static void bind(engine::Binding<DataSonido>& b);
};

template <>
struct RecordLayout<DataSonido> {
    static constexpr std::string_view className = "DataSonido";
    static constexpr auto fields = std::to_array<Field<DataSonido>>({
        {"VolumenMusica", &DataSonido::VolumenMusica},
        {"VolumenEfectos", &DataSonido::VolumenEfectos},
    });
};

inline void DataSonido::bind(engine::Binding<DataSonido>& b) { bindFromLayout(b); }

}  // namespace game
