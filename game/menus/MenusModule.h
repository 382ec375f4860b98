// game/menus/MenusModule.h — the component types of this subsystem.
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace game {
void registerMenusComponents(engine::ComponentRegistry& registry);
}
