// A whole fight: the real player's fighter against a real boss in a small street, headless,
// until one of them is down.
#include "BossFixture.h"

#include "game/player/BeatEmUpPlayerV03.h"

#include <algorithm>

namespace boss_test {
namespace {

using Mision = fighters_test::Informes;

struct Pelea {
    const char* name;
    const char* plantilla;
};

class BossFight : public BossTest, public ::testing::WithParamInterface<Pelea> {
protected:
    void SetUp() override {
        suelo();
        mision = scene().createObject(std::string(game::objects::AdministradorDelNivel)).addComponent<Mision>();
        jugadorReal = world.spawn("templates/Jugador01.json", {0, 0, 0}).getComponent<game::BeatEmUpPlayerV03>();
        jefeReal = &jefe({0, 0, 6}, 180, GetParam().plantilla);
        nombre = jefeReal->gameObject().name;
        frame();      // creation: the player notes that this small street has no HUD and no camera
        log.clear();  // the fight's own lines start here
    }

    /// Attack every `cadencia` frames (0: never) from within arm's length of the boss, the
    /// special whenever there is charge for it.
    void pelear(int cadencia, double hasta) {
        fighters_test::pelear(*this, *jugadorReal, *jefeReal, {cadencia, 1.3f, true}, hasta);
    }

    Mision* mision = nullptr;
    game::BeatEmUpPlayerV03* jugadorReal = nullptr;
    IA_Gefe01* jefeReal = nullptr;
    std::string nombre;
};

// Left alone, the player is beaten: the boss walks in, fixes on it and throws its combos.
TEST_P(BossFight, AnIdlePlayerIsBeatenDown) {
    pelear(0, 120);
    EXPECT_LE(jugadorReal->Jugador.Vida, 0);
    EXPECT_FALSE(jefeReal->murio);
    EXPECT_GE(log.count("fijado"), 2);  // at one second and on arrival
    EXPECT_EQ(ajenas({"fijado"}), std::vector<std::string>{});
    frame();
    EXPECT_FALSE(jugadorReal->vivo());
}

// Fighting back, the player wins: the boss falls, drops its item, its relay reports to the
// level, and it is removed.
TEST_P(BossFight, APlayerWhoFightsBackBeatsTheBoss) {
    pelear(18, 120);  // a full combo every three presses, the special now and then
    ASSERT_TRUE(jefeReal->murio) << "player health " << jugadorReal->Jugador.Vida << ", boss health "
                                 << jefeReal->EstadoIA.Vida;
    EXPECT_GT(jugadorReal->Jugador.Vida, 0);
    EXPECT_TRUE(log.contains("fijado"));
    EXPECT_TRUE(log.contains("Golpe1"));  // the player's swings name themselves
    EXPECT_TRUE(log.contains("Golpe3"));
    frame();
    EXPECT_TRUE(anim(*jefeReal).isInState(anim::Muerto));
    EXPECT_EQ(mision->reportes, 0);

    frame(95);                                                  // a little over 1.5 s
    EXPECT_NE(scene().findWithTag(game::tags::Arma), nullptr);  // its pipe or bat
    EXPECT_EQ(mision->reportes, 1);                             // "Fin" on its own object, relayed to the level
    EXPECT_EQ(scene().find(nombre), nullptr);
    EXPECT_GT(log.count("Estoy muerto"), 80);  // every frame until it is gone
    EXPECT_EQ(ajenas({"fijado", "Golpe1", "Golpe2", "Golpe3", "Estoy muerto"}), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFight, ::testing::Values(Pelea{"Gefe01", "templates/Gefe01.json"}, Pelea{"Gefe02", "templates/Gefe02.json"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace boss_test
