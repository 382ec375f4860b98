// game/progress/ProgressModule.h — the component types of this subsystem.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerProgressComponents(engine::ComponentRegistry& registry);
}
