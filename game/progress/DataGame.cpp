/*
 * Builds the saved game's binding from the record's own field table.
 */
#include "game/progress/DataGame.h"

#include "game/progress/RecordBinding.h"

namespace game {

void DataGame::bind(engine::Binding<DataGame>& b) { bindFromLayout(b); }

}  // namespace game
