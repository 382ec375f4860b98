// What the bot learns by watching the fighters swing: a blow seen winding up close by is one
// to step out of, and a fighter that has just swung or been hit cannot swing again for a while.
// Then in a real street: a fighter ready to swing behind the bot's fighter misses it, where the
// same blow lands on a fighter that stands still.
#include "engine/physics/BoxCollider.h"
#include "engine/ui/PointerRouter.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/SwingWatch.h"
#include "game/opponents/IA_Peleador.h"
#include "game/player/BeatEmUpPlayerV03.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using game::autoplay::Figure;
using game::autoplay::Sight;
using game::autoplay::SwingWatch;

namespace {

int tag = 0;  // distinct addresses stand for distinct fighters

Figure figure(const void* id, std::string pose, engine::Vec3 at, engine::Vec3 facing, bool boss = false) {
    Figure f;
    f.object = static_cast<const engine::GameObject*>(id);
    f.position = at;
    f.pose = std::move(pose);
    f.facing = facing;
    f.boss = boss;
    return f;
}

struct WindUpCase {
    const char* what;
    const char* pose;
    engine::Vec3 at;      ///< where the fighter stands; the player is at the origin
    engine::Vec3 facing;  ///< the way the fighter faces
    double seenFor;       ///< how long the pose has shown, s
    bool boss;
    bool coming;  ///< a blow to step out of
};

void PrintTo(const WindUpCase& c, std::ostream* os) { *os << c.what; }

class SwingWatchWindUp : public testing::TestWithParam<WindUpCase> {};

}  // namespace

TEST_P(SwingWatchWindUp, SeesABlowComingOnlyWhileItIsStillToLand) {
    const WindUpCase& c = GetParam();
    SwingWatch watch;
    Sight v;
    v.enemies.push_back(figure(&tag, "Idle", c.at, c.facing, c.boss));
    watch.see(v, 10.0);
    v.enemies[0].pose = c.pose;
    watch.see(v, 10.1);
    for (double t = 10.1; t < 10.1 + c.seenFor; t += 1.0 / 60) watch.see(v, t);
    EXPECT_EQ(watch.windingUp(v, 10.1 + c.seenFor) != nullptr, c.coming);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SwingWatchWindUp,
    testing::Values(WindUpCase{"a light swing just begun at arm's length", "Golpe1", {0, 0, 0.8f}, {0, 0, -1}, 0.05, false, true},
                    WindUpCase{"the second light swing", "Golpe2", {0.7f, 0, 0.4f}, {-0.87f, 0, -0.5f}, 0.1, false, true},
                    WindUpCase{"a light swing seen long enough to have landed", "Golpe1", {0, 0, 0.8f}, {0, 0, -1}, 0.25, false, false},
                    WindUpCase{"a light swing out of arm's reach", "Golpe1", {0, 0, 1.8f}, {0, 0, -1}, 0.05, false, false},
                    WindUpCase{"a light swing at someone else", "Golpe1", {0, 0, 0.8f}, {1, 0, 0}, 0.05, false, false},
                    WindUpCase{"a heavy swing from two metres along its eyes", "Golpe3", {0, 0, 2.0f}, {0, 0, -1}, 0.2, false, true},
                    WindUpCase{"a heavy swing seen long enough to have landed", "Golpe3", {0, 0, 0.8f}, {0, 0, -1}, 0.45, false, false},
                    WindUpCase{"a fighter walking up", "Caminar", {0, 0, 0.8f}, {0, 0, -1}, 0.05, false, false},
                    WindUpCase{"the boss winding up as well", "Golpe1", {0, 0, 0.8f}, {0, 0, -1}, 0.05, true, true}),
    [](const testing::TestParamInfo<WindUpCase>& c) { return std::to_string(c.index); });

TEST(SwingWatch, KnowsWhenAFighterCanSwingAgain) {
    SwingWatch watch;
    Sight v;
    int a = 0, b = 0, c = 0;
    v.enemies = {figure(&a, "Idle", {0, 0, 1}, {0, 0, -1}), figure(&b, "Idle", {1, 0, 0}, {-1, 0, 0}),
                 figure(&c, "Idle", {-1, 0, 0}, {1, 0, 0})};
    watch.see(v, 0);
    EXPECT_EQ(watch.readyIn(v.enemies[0], 0), 0) << "never seen swinging: it may swing any time";
    v.enemies[0].pose = "Golpe1";  // swings
    v.enemies[1].pose = "Dano1";   // is hit
    watch.see(v, 1.0);
    v.enemies[0].pose = "Idle";
    v.enemies[1].pose = "Idle";
    watch.see(v, 1.5);
    EXPECT_NEAR(watch.readyIn(v.enemies[0], 1.5), 0.5, 1e-9) << "a swing comes a second at least after the last";
    EXPECT_NEAR(watch.readyIn(v.enemies[1], 1.5), 2.5, 1e-9) << "three seconds after a blow that landed";
    EXPECT_EQ(watch.readyIn(v.enemies[2], 1.5), 0);
    EXPECT_EQ(watch.readyIn(v.enemies[0], 5), 0);
    v.enemies.erase(v.enemies.begin() + 1);  // gone from the street: forgotten
    watch.see(v, 2.0);
    EXPECT_EQ(watch.readyIn(figure(&b, "Idle", {1, 0, 0}, {-1, 0, 0}), 2.0), 0);
}

namespace {

/// The health left to the player's fighter a moment after a street fighter, ready to swing,
/// comes up behind it; with the bot at the controls or with nobody.
int healthAfterABlowFromBehind(bool bot) {
    testing_support::GameWorld w;
    game::autoplay::Autoplay driver;
    engine::PointerRouter pointers;
    if (bot) w.rt.hooks.pollEvents = [&](engine::Runtime& r) { driver.drive(r, pointers); };
    engine::GameObject& suelo = w.scene().createObject("Suelo");
    suelo.transform().setPosition({0, -0.5f, 0});
    suelo.addComponent<engine::BoxCollider>()->size = {40, 1, 40};
    engine::GameObject& player = w.spawn("templates/Jugador01.json", {0, 0, 0});
    engine::GameObject& fighter = w.spawn("templates/Peleador01.json", {0, 0, -0.7f});
    fighter.getComponent<game::IA_Peleador>()->tiempoCombo = 3.5f;  // its first swing comes at once
    for (int frame = 0; frame < 30; ++frame) w.rt.frame(1.0f / 60);
    return player.getComponent<game::BeatEmUpPlayerV03>()->Jugador.Vida;
}

}  // namespace

TEST(SwingWatch, TheBotStepsOutOfALightBlowItSeesWindingUp) {
    EXPECT_LT(healthAfterABlowFromBehind(false), 100) << "standing still, the blow lands";
    EXPECT_EQ(healthAfterABlowFromBehind(true), 100) << "seen winding up, it misses";
}
