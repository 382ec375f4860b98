#include "game/player/PlayerModule.h"

#include "engine/core/ComponentType.h"

namespace game {
void registerPlayerComponents(engine::ComponentRegistry&) {}
} // namespace game
