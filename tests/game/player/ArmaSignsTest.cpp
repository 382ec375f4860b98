// What a weapon shows and says: lying in the street it carries its ring, in hand none, dropped
// it carries it again; and it cracks as its last use goes, not before.
#include "engine/audio/FieldSound.h"
#include "engine/core/Send.h"
#include "engine/render/GroundRing.h"
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace player_tests;

TEST(ArmaRing, ShowsWhileTheWeaponLiesLooseOnly) {
    PlayerWorld w;
    engine::GameObject& tubo = w.spawn("templates/Tubo.json", {-0.3f, 0.03f, 0.5f}, 90);
    auto* ring = tubo.getComponent<engine::GroundRing>();
    ASSERT_NE(ring, nullptr);
    w.step(4);
    EXPECT_TRUE(ring->shown());
    w.press(game::input::Attack);
    w.stepFor(0.5);
    ASSERT_TRUE(w.ctl->Arma) << "taken";
    EXPECT_FALSE(ring->shown());
    w.press(game::input::Special);  // drops it
    w.stepFor(1);
    ASSERT_FALSE(w.ctl->Arma);
    EXPECT_TRUE(ring->shown());
}

TEST(ArmaSigns, EachWeaponCracksAsItsLastUseGoes) {
    for (const char* path : {"templates/Tubo.json", "templates/Bate.json"}) {
        PlayerWorld w;
        engine::GameObject& arma = w.spawn(path, {3, 0.03f, 3});
        w.step(2);
        auto* crack = arma.getComponent<engine::FieldSound>();
        ASSERT_NE(crack, nullptr) << path;
        const int uses = arma.getComponent<game::Arma>()->vidaArma;
        for (int i = 1; i < uses; ++i) {
            engine::send(arma, game::msg::DanoArma);
            w.step();
        }
        EXPECT_EQ(crack->voice().playCount(), 0) << path << ": one use left";
        engine::send(arma, game::msg::DanoArma);
        w.step();
        EXPECT_TRUE(arma.getComponent<game::Arma>()->ArmaRota);
        EXPECT_EQ(crack->voice().playCount(), 1) << path;
        w.stepFor(1);
        EXPECT_EQ(crack->voice().playCount(), 1) << path << ": once";
    }
}
