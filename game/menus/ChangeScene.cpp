/*
 * Takes the scene name carried by a message and hands it to the runtime, which loads that scene.
 */
#include "game/menus/ChangeScene.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/contract/Names.h"

namespace game {

void ChangeScene::bind(engine::Binding<ChangeScene>& b) {
    b.handler<&ChangeScene::changeScene>(msg::changeScene);
}

void ChangeScene::changeScene(std::string NameScene) {
    engine::debugLog("Hello");
    runtime().loadScene(std::move(NameScene));
}

}  // namespace game
