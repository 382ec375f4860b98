// game/levels/LevelsModule.h — the component types of this subsystem.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerLevelsComponents(engine::ComponentRegistry& registry);
}
