// game/progress/DataAvance.h — how far the player has got, in "Avance.Data": a file of its
// own, so the saved game and the purchases keep their bytes exactly.
#pragma once

#include "game/progress/RecordBinding.h"

#include <array>
#include <cstdint>

namespace game {

struct DataAvance {
    std::int32_t NivelAlcanzado = 0;  ///< the furthest level started, 1 to 4; 0 before any

    static constexpr std::string_view className = "DataAvance";
    static constexpr auto fields = std::to_array<Field<DataAvance>>({
        {"NivelAlcanzado", &DataAvance::NivelAlcanzado},
    });

    bool operator==(const DataAvance&) const = default;
    static void bind(engine::Binding<DataAvance>& b) { bindFromLayout(b); }
};

}  // namespace game
