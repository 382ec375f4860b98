#include "game/menus/MenusModule.h"

#include "engine/core/ComponentType.h"

namespace game {
void registerMenusComponents(engine::ComponentRegistry&) {}
} // namespace game
