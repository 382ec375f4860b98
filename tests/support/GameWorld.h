// tests/support/GameWorld.h — a runtime as the game runs it, headless: real Bullet physics,
// every component type registered, assets read from the source tree.
#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/GameRuntime.h"

#include <string>

namespace testing_support {

struct GameWorld {
    GameWorld() { game::prepareRuntime(rt, CALLEJON_SOURCE_ASSETS); }
    engine::Runtime rt{game::runtimeHooks()};

    engine::Scene& scene() { return rt.scene(); }

    /// A template from assets/templates (fails the test if it does not load).
    std::shared_ptr<const engine::Template> templ(const std::string& path) {
        std::string error;
        auto t = rt.assets.load<engine::Template>("template", path, error);
        if (!t) throw std::runtime_error(error);
        return t;
    }
    engine::GameObject& spawn(const std::string& path, engine::Vec3 at = {0, 0, 0}, float yaw = 0) {
        return engine::instantiate(scene(), *templ(path), at, engine::eulerDegrees(0, yaw, 0));
    }
    /// Steps `seconds` of game time in 1/60 s frames.
    void runFor(float seconds) { rt.run(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace testing_support
