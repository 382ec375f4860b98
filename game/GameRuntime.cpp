/*
 * Supplies the two halves of a runtime's setup: the hooks it is made with, then the asset folder
 * and the registrations it is given before it starts.
 */
#include "game/GameRuntime.h"

#include "engine/core/Assets.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameModule.h"

namespace game {

engine::RuntimeHooks runtimeHooks() {
    engine::RuntimeHooks hooks;
    hooks.makePhysics = engine::makePhysics;
    hooks.populateScene = engine::populateSceneByName;
    return hooks;
}

void prepareRuntime(engine::Runtime& runtime, const std::filesystem::path& assets) {
    runtime.assets.setRoot(assets);
    registerAll(runtime);
}

}  // namespace game
