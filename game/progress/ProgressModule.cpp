#include "game/progress/ProgressModule.h"

#include "engine/core/ComponentType.h"

namespace game {
void registerProgressComponents(engine::ComponentRegistry&) {}
} // namespace game
