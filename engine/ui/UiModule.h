// engine/ui/UiModule.h — the canvas widgets scenes may name.
#pragma once

namespace engine {
class Assets;
class ComponentRegistry;
/// Registers the widgets in `registry` and the "image" kind in `assets`.
void registerUiComponents(ComponentRegistry& registry, Assets& assets);
}  // namespace engine
