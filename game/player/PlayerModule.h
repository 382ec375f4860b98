// game/player/PlayerModule.h — the component types of this subsystem.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerPlayerComponents(engine::ComponentRegistry& registry);
}
