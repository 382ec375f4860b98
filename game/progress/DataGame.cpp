/*
 * Ties each name a scene can set to its DataGame field; the saved file goes by RecordLayout's list
 * instead.
 */
#include "game/progress/DataGame.h"

#include "engine/core/Binding.h"

namespace game {

void DataGame::bind(engine::Binding<DataGame>& b) {
    b.field("Dinero", &DataGame::Dinero)
     .field("PSeleccionado", &DataGame::PSeleccionado)
     .field("NivelGrafico", &DataGame::NivelGrafico)
     .field("VidasExtra", &DataGame::VidasExtra)
     .field("Vidas", &DataGame::Vidas);
}

} // namespace game
