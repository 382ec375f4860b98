// bench/GameRuntime.h — what the game's benches share: a runtime as the game sets one up,
// headless, with every component registered and the assets of the source tree.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Template.h"
#include "game/GameRuntime.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace bench_support {

/// Real Bullet physics and scenes loaded by name; no window, no drawing.
inline engine::RuntimeHooks headlessHooks() { return game::runtimeHooks(); }

/// Every game component registered, assets read from the source tree.
inline void prepareGame(engine::Runtime& rt) { game::prepareRuntime(rt, CALLEJON_SOURCE_ASSETS); }

/// A template of the shipped assets; a bench cannot go on without it, so failure throws.
inline std::shared_ptr<const engine::Template> loadTemplate(engine::Runtime& rt, const std::string& path) {
    std::string error;
    auto t = rt.assets.load<engine::Template>("template", path, error);
    if (!t) throw std::runtime_error(error);
    return t;
}

}  // namespace bench_support
