// game/GameRuntime.h — how every runtime that plays the game is set up: the app's (in a window
// or headless), the tests', the benches' and the tools'. Set up in one place, they all play
// the same game.
#pragma once

#include "engine/core/Runtime.h"

#include <filesystem>

namespace game {

/// What a runtime of the game starts from: real Bullet physics and scenes built from their
/// files by name. Nothing is drawn and no device is read; a window adds its events and drawing.
engine::RuntimeHooks runtimeHooks();

/// Readies a fresh runtime made with those hooks, before it starts: its assets come from
/// `assets`, and every component class and asset kind of the engine and the game is registered.
void prepareRuntime(engine::Runtime& runtime, const std::filesystem::path& assets);

}  // namespace game
