#include "game/opponents/OpponentsModule.h"

#include "engine/core/ComponentType.h"

namespace game {
void registerOpponentsComponents(engine::ComponentRegistry&) {}
} // namespace game
