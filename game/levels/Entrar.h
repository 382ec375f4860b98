// game/levels/Entrar.h — the level's exit: a trigger volume that, once opened, shows the
// loading panel, has the data manager on "Usuario" save the game and loads the next scene
// when the player walks in. A player already inside when it opens must step out and in again.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <string>

namespace game {

class Entrar : public engine::Component {
public:
    engine::Ref<engine::GameObject> Panel;  ///< the loading panel
    bool entrar = false;                    ///< open
    std::string SceneName;                  ///< the scene to load

    static void bind(engine::Binding<Entrar>& b);

private:
    void Abrir();
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
