// game/progress/DataGame.h — the saved game, in the file "DataAdministrador.Data".
#pragma once

#include "engine/core/Binding.h"
#include "game/savefile/RecordLayout.h"

#include <array>
#include <cstdint>

namespace game {

struct DataGame {
    std::int32_t Dinero = 0;         ///< money the player owns
    std::int32_t PSeleccionado = 0;  ///< fighter id of the chosen fighter
    std::int32_t NivelGrafico = 0;   ///< engine quality level, 0 to 5
    std::int32_t VidasExtra = 0;     ///< extra lives granted at every level start
    std::int32_t Vidas = 0;          ///< lives carried from one level to the next

    bool operator==(const DataGame&) const = default;

    /// Its fields as a scene sets them (the first-run values of a data manager).
    static void bind(engine::Binding<DataGame>& b);
};

template <>
struct RecordLayout<DataGame> {
    static constexpr std::string_view className = "DataGame";
    static constexpr std::array<Field<DataGame>, 5> fields{{
        {"Dinero", &DataGame::Dinero},
        {"PSeleccionado", &DataGame::PSeleccionado},
        {"NivelGrafico", &DataGame::NivelGrafico},
        {"VidasExtra", &DataGame::VidasExtra},
        {"Vidas", &DataGame::Vidas},
    }};
};

}  // namespace game
