// game/boss/BossModule.h — the component types of this subsystem.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerBossComponents(engine::ComponentRegistry& registry);
}
