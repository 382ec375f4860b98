// Who am I: every fighter the player can play wears a top no street fighter or boss wears (nor
// anything close in the night's light), the menu's model and the portrait show it in the same
// colour, and a steady ring on the ground marks the fighter in play.
#include "engine/render/Figure.h"
#include "engine/render/GroundRing.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Far enough apart, in 0..1 RGB, to tell at a glance on a dark street: the old red Chispa and
// the thugs' red were 0.05 apart.
constexpr float kApart = 0.25f;

const std::vector<std::string> kPlayers = {"templates/Jugador01.json", "templates/Jugador02.json", "templates/Jugador03.json"};
const std::vector<std::string> kModels = {"templates/Modelo01.json", "templates/Modelo02.json", "templates/Modelo03.json"};
const std::vector<std::string> kEnemies = {"templates/Peleador01.json", "templates/Peleador02.json", "templates/Peleador03.json",
                                           "templates/Peleador04.json", "templates/Peleador05.json", "templates/Gefe01.json",
                                           "templates/Gefe02.json"};

float apart(engine::Vec4 a, engine::Vec4 b) { return glm::length(engine::Vec3(a) - engine::Vec3(b)); }

}  // namespace

TEST(Palettes, NoPlayableFighterWearsAnEnemysColours) {
    testing_support::GameWorld w;
    std::vector<engine::Vec4> worn;  // every enemy's top and trousers
    for (const std::string& e : kEnemies) {
        const auto* f = w.spawn(e).getComponentInChildren<engine::Figure>();
        ASSERT_NE(f, nullptr) << e;
        worn.push_back(f->top);
        worn.push_back(f->bottom);
    }
    for (std::size_t i = 0; i < kPlayers.size(); ++i) {
        const auto* player = w.spawn(kPlayers[i]).getComponentInChildren<engine::Figure>();
        const auto* model = w.spawn(kModels[i]).getComponentInChildren<engine::Figure>();
        ASSERT_TRUE(player && model) << kPlayers[i];
        EXPECT_EQ(player->top, model->top) << kModels[i] << " shows another top than " << kPlayers[i];
        for (std::size_t k = 0; k < worn.size(); ++k)
            EXPECT_GT(apart(player->top, worn[k]), kApart) << kPlayers[i] << " against " << kEnemies[k / 2];
        for (std::size_t j = 0; j < i; ++j) {
            const auto* other = w.spawn(kPlayers[j]).getComponentInChildren<engine::Figure>();
            EXPECT_GT(apart(player->top, other->top), kApart) << kPlayers[i] << " against " << kPlayers[j];
        }
    }
}

TEST(Palettes, ASteadyRingMarksEveryPlayableFighterAndNoEnemy) {
    testing_support::GameWorld w;
    for (const std::string& p : kPlayers) {
        engine::GameObject& fighter = w.spawn(p);
        const auto* ring = fighter.getComponent<engine::GroundRing>();
        ASSERT_NE(ring, nullptr) << p;
        EXPECT_FALSE(ring->beat) << p;
        EXPECT_TRUE(ring->shown()) << p;
        EXPECT_EQ(ring->pulse(), 1.0f) << p;
        EXPECT_GE(ring->radius, 0.6f) << p << ": the ring must show round the feet";
    }
    for (const std::string& e : kEnemies) EXPECT_EQ(w.spawn(e).getComponentInChildren<engine::GroundRing>(), nullptr) << e;
}
