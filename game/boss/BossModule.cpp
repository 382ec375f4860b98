/*
 * Enters the boss's component type in the caller's registry under the name "IA_Gefe01".
 */
#include "game/boss/BossModule.h"

#include "engine/core/ComponentType.h"
#include "game/boss/IA_Gefe01.h"

namespace game {
void registerBossComponents(engine::ComponentRegistry& registry) {
    registry.add<IA_Gefe01>("IA_Gefe01");
}
}  // namespace game
