// game/progress/PausaAutomatica.h — keeps a level from running on unwatched: when the window
// loses focus or the app goes to the background, a level that is not already stopped (paused,
// or on the game-over panel) pauses itself through the data manager's own toggle. While the
// toggle is on, the pause panel (resume and menu buttons) shows. It never resumes by itself.
// Esc, P and a pad's Start flip the same toggle, and M (or a pad's B) while paused presses the
// panel's menu button, so a keyboard or a pad alone can pause, resume and leave. The game-over
// panel ignores them.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "game/progress/DataAdminInGame.h"

namespace game {

class PausaAutomatica : public engine::Component {
public:
    engine::Ref<DataAdminInGame> Datos;          ///< the level's data manager; its own object's if unset
    engine::Ref<engine::GameObject> PanelPausa;  ///< shown while paused
    engine::Ref<engine::Button> BotonMenu;       ///< the panel's way out, pressed by M or B

    static void bind(engine::Binding<PausaAutomatica>& b);

private:
    void start() override;
    void update() override;
    void teclas();
    void onApplicationPause(bool paused) override;
};

}  // namespace game
