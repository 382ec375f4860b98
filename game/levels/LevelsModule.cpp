#include "game/levels/LevelsModule.h"

#include "engine/core/ComponentType.h"

namespace game {
void registerLevelsComponents(engine::ComponentRegistry&) {}
} // namespace game
