// The pipe lying in the street carries its ring; taken in hand it carries none; dropped, it
// lies loose and carries it again.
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
