// game/opponents/OpponentsModule.h — the component types of this subsystem.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerOpponentsComponents(engine::ComponentRegistry& registry);
}
