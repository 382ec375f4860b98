// engine/input/InputModule.h — the touch kit's widgets scenes may name.
#pragma once

namespace engine {
class ComponentRegistry;
/// "TouchJoystick" and "TouchButton".
void registerInputComponents(ComponentRegistry& registry);
}  // namespace engine
