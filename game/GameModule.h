// game/GameModule.h — hands every component type and asset kind to the engine.
#pragma once

namespace engine {
class ComponentRegistry;
class Runtime;
}

namespace game {
/// Registers the game's own component types, so scenes and templates can name them.
void registerComponents(engine::ComponentRegistry& registry);
/// Registers the engine's and the game's component types in `runtime`'s registry and their
/// asset kinds in its assets, before the runtime starts.
void registerAll(engine::Runtime& runtime);
}
