// game/GameModule.h — hands the game's component types to the engine.
#pragma once

namespace engine { class ComponentRegistry; }

namespace game {
/// Registers every component type of the game, so scenes and templates can name them.
void registerComponents(engine::ComponentRegistry& registry);
}
