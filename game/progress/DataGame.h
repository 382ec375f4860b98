// game/progress/DataGame.h — the saved game, in the file "DataAdministrador.Data".
#pragma once

#include "game/progress/RecordBinding.h"

#include <array>
#include <cstdint>

namespace game {

struct DataGame {
    std::int32_t Dinero = 0;         ///< money the player owns
    std::int32_t PSeleccionado = 0;  ///< fighter id of the chosen fighter
    std::int32_t NivelGrafico = 0;   ///< engine quality level, 0 to 5
    std::int32_t VidasExtra = 0;     ///< extra lives granted at every level start
    std::int32_t Vidas = 0;          ///< lives carried from one level to the next

    static constexpr std::string_view className = "DataGame";
    static constexpr auto fields = std::to_array<Field<DataGame>>({
        {"Dinero", &DataGame::Dinero},
        {"PSeleccionado", &DataGame::PSeleccionado},
        {"NivelGrafico", &DataGame::NivelGrafico},
        {"VidasExtra", &DataGame::VidasExtra},
        {"Vidas", &DataGame::Vidas},
    });

    bool operator==(const DataGame&) const = default;
    static void bind(engine::Binding<DataGame>& b) { bindFromLayout(b); }
};

}  // namespace game
