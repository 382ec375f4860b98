// game/GameModule.h — hands every component type and asset kind to the engine.
#pragma once

namespace engine { class ComponentRegistry; }

namespace game {
/// Registers the game's own component types, so scenes and templates can name them.
void registerComponents(engine::ComponentRegistry& registry);
/// Registers the engine's and the game's types and asset kinds; safe to call more than once.
void registerAll();
}
