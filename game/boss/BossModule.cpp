#include "game/boss/BossModule.h"

#include "engine/core/ComponentType.h"

namespace game {
void registerBossComponents(engine::ComponentRegistry&) {}
} // namespace game
