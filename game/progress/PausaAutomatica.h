// game/progress/PausaAutomatica.h — keeps a level from running on unwatched: when the window
// loses focus or the app goes to the background, a level that is not already stopped (paused,
// or on the game-over panel) pauses itself through the data manager's own toggle. While the
// toggle is on, the pause panel (resume and menu buttons) shows. It never resumes by itself.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "game/progress/DataAdminInGame.h"

namespace game {

class PausaAutomatica : public engine::Component {
public:
    engine::Ref<DataAdminInGame> Datos;          ///< the level's data manager; its own object's if unset
    engine::Ref<engine::GameObject> PanelPausa;  ///< shown while paused

    static void bind(engine::Binding<PausaAutomatica>& b);

private:
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
};

} // namespace game
