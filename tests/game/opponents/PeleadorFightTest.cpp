// A whole fight: the real player's fighter against one real street fighter, headless, until one
// of them is down.
#include "PeleadorFixture.h"

#include "game/player/BeatEmUpPlayerV03.h"

#include <algorithm>

namespace opponents_test {
namespace {

class PeleadorFight : public PeleadorTest {
protected:
    void SetUp() override {
        suelo();
        jugadorReal = world.spawn("templates/Jugador01.json", {0, 0, 0}).getComponent<game::BeatEmUpPlayerV03>();
        peleadorReal = &peleador({0, 0, 4}, 180);
        nombre = peleadorReal->gameObject().name;
        frame();      // creation: the player notes that this small street has no HUD and no camera
        log.clear();  // the fight's own lines start here
    }

    /// Attack every `cadencia` frames (0: never) from within arm's length of the fighter.
    void pelear(int cadencia, double hasta) {
        fighters_test::pelear(*this, *jugadorReal, *peleadorReal, {cadencia, 0.9f, false}, hasta);
    }

    game::BeatEmUpPlayerV03* jugadorReal = nullptr;
    IA_Peleador* peleadorReal = nullptr;
    std::string nombre;
};

// Left alone, the player is beaten: light blows of 5 and a heavy one of 15 closing each series.
TEST_F(PeleadorFight, AnIdlePlayerIsBeatenDown) {
    jugadorReal->transform().setPosition({0, 0, 3.35f});  // standing at the fighter
    pelear(0, 90);
    EXPECT_LE(jugadorReal->Jugador.Vida, 0);
    EXPECT_FALSE(peleadorReal->murio);
    EXPECT_GE(std::count(log.lines().begin(), log.lines().end(), "Dano2"), 3);
    EXPECT_EQ(ajenas({"Dano2"}), std::vector<std::string>{});
    frame();
    EXPECT_FALSE(jugadorReal->vivo());
}

// Fighting back, the player wins: the fighter falls, drops its item, reports and is removed.
TEST_F(PeleadorFight, APlayerWhoFightsBackBeatsTheFighter) {
    pelear(20, 60);
    ASSERT_TRUE(peleadorReal->murio) << "player health " << jugadorReal->Jugador.Vida;
    EXPECT_GT(jugadorReal->Jugador.Vida, 0);
    EXPECT_TRUE(log.contains("Golpe1"));  // the player's swings name themselves
    EXPECT_TRUE(log.contains("Golpe3"));
    EXPECT_TRUE(log.contains("SendMessage PreGolpe has no receiver on '" + nombre + "'"));
    frame();
    EXPECT_TRUE(anim(*peleadorReal).isInState(anim::Muetro));

    frame(95);  // a little over 1.5 s
    const auto esDrop = [](const std::unique_ptr<engine::GameObject>& o) {
        for (const char* item : {"Tubo(Clone)", "Bate(Clone)", "PickupVida(Clone)", "PickupPoder(Clone)", "PickupDinero(Clone)"})
            if (o->name == item) return true;
        return false;
    };
    EXPECT_EQ(std::count_if(scene().objects().begin(), scene().objects().end(), esDrop), 1) << "a weapon or a pickup";
    EXPECT_EQ(informes->reportes, 1) << "its relay reported the death to the level";
    EXPECT_EQ(scene().find(nombre), nullptr);
    EXPECT_EQ(ajenas({"Golpe1", "Golpe2", "Golpe3", "Dano2", "SendMessage PreGolpe has no receiver on '" + nombre + "'"}),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace opponents_test
