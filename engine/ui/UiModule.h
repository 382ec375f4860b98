// engine/ui/UiModule.h — the canvas widgets scenes may name.
#pragma once

namespace engine {
class ComponentRegistry;
void registerUiComponents(ComponentRegistry& registry);
} // namespace engine
