// game/menus/ChangeScene.h — what a button calls to go to another scene by name.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <string>

namespace game {

class ChangeScene : public engine::Component {
public:
    void changeScene(std::string NameScene);

    static void bind(engine::Binding<ChangeScene>& b);
};

}  // namespace game
