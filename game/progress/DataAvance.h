// game/progress/DataAvance.h — how far the player has got, in "Avance.Data": a file of its
// own, so the saved game and the purchases keep their bytes exactly.
#pragma once

#include "game/savefile/RecordLayout.h"

#include <array>
#include <cstdint>

namespace game {

struct DataAvance {
    std::int32_t NivelAlcanzado = 0;  ///< the furthest level started, 1 to 4; 0 before any

    bool operator==(const DataAvance&) const = default;
};

template <>
struct RecordLayout<DataAvance> {
    static constexpr std::string_view className = "DataAvance";
    static constexpr std::array<Field<DataAvance>, 1> fields{{
        {"NivelAlcanzado", &DataAvance::NivelAlcanzado},
    }};
};

}  // namespace game
