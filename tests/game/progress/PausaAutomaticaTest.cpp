// The pause guard: a level that loses the window or the foreground pauses itself through the
// data manager's toggle, shows the pause panel while paused, and never resumes by itself.
#include "game/levels/LevelWorld.h"
#include "game/progress/DataAdminInGame.h"
#include "game/progress/PausaAutomatica.h"

namespace progress_test {
namespace {

class Pausa : public ::testing::Test {
protected:
    levels_test::LevelWorld w;
    game::DataAdminInGame* datos = nullptr;
    engine::GameObject* panel = nullptr;

    Pausa() {
        engine::GameObject& usuario = w.objeto(std::string(game::objects::Usuario));
        datos = usuario.addComponent<game::DataAdminInGame>();
        panel = &w.objeto("PanelPausa");
        panel->setActive(false);
        usuario.addComponent<game::PausaAutomatica>()->PanelPausa = panel;
        w.frame();
    }
};

TEST_F(Pausa, LosingTheWindowPausesAndShowsThePanelUntilTheResumeButton) {
    w.rt.applicationPaused(true);
    EXPECT_TRUE(datos->pausado());
    EXPECT_EQ(w.rt.time.timeScale, 0);
    EXPECT_TRUE(panel->activeSelf());
    w.rt.applicationPaused(false);
    w.frame(30);
    EXPECT_TRUE(datos->pausado()) << "coming back does not resume";
    EXPECT_EQ(w.rt.time.timeScale, 0);
    EXPECT_TRUE(panel->activeSelf());
    engine::send(datos->gameObject(), game::msg::pausarJuego);  // the panel's resume button
    w.frame();
    EXPECT_FALSE(datos->pausado());
    EXPECT_EQ(w.rt.time.timeScale, 1);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(Pausa, AnAlreadyPausedLevelStaysPaused) {
    datos->pausarJuego();  // the pause button
    w.frame();
    EXPECT_TRUE(panel->activeSelf()) << "the panel shows however the pause came";
    w.rt.applicationPaused(true);
    w.rt.applicationPaused(true);
    EXPECT_TRUE(datos->pausado());
    EXPECT_EQ(w.rt.time.timeScale, 0);
    EXPECT_EQ(w.log.count("pausar"), 0) << "the toggle was not pressed again";
}

TEST_F(Pausa, TheGameOverPanelIsNotCoveredByThePausePanel) {
    engine::send(datos->gameObject(), game::msg::PlayerMuerto);
    w.rt.applicationPaused(true);
    w.frame();
    EXPECT_FALSE(datos->pausado());
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(w.rt.time.timeScale, 0);
}

}  // namespace
}  // namespace progress_test
