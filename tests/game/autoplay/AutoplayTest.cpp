// The bot plays through the touch kit and pointer strokes only, from what the screen shows:
// it beats every fighter in the sandbox street, plays a seed the same way every time, presses
// the button that leads on, and gives up with a clear line when it gets nowhere.
#include "engine/core/StateHash.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/AutoplayModule.h"
#include "game/autoplay/RunReport.h"
#include "game/autoplay/Sight.h"
#include "game/player/BeatEmUpPlayerV03.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using game::autoplay::Autoplay;
using game::autoplay::Sight;

namespace {

/// A headless runtime whose input comes from the bot, as `callejon --autoplay` runs it.
struct BotWorld : testing_support::GameWorld {
    Autoplay bot;
    engine::PointerRouter pointers;
    game::autoplay::RunReport report;

    BotWorld() {
        game::playHooks();  // the game's readings join the world hash
        rt.hooks.pollEvents = [this](engine::Runtime& r) { bot.drive(r, pointers); };
    }
    /// Plays until the bot is done or `seconds` of frames have run; the seconds played.
    double play(double seconds) {
        long frames = 0;
        for (; frames < static_cast<long>(seconds * 60) && !bot.outcome(); ++frames) {
            rt.frame(1.0f / 60);
            report.watch(rt);
        }
        return static_cast<double>(frames) / 60;
    }
};

std::string playCalle(std::uint64_t seed, int* beaten = nullptr) {
    BotWorld w;
    w.rt.random.seed(seed);
    EXPECT_TRUE(w.rt.loadSceneNow("Calle"));
    w.play(300);
    EXPECT_EQ(w.bot.outcome(), 0) << w.bot.verdict();
    if (beaten) *beaten = w.bot.beaten();
    return engine::hashWorld(w.rt);
}

}  // namespace

TEST(Autoplay, BeatsEveryFighterInTheSandboxStreet) {
    BotWorld w;
    w.rt.random.seed(7);
    ASSERT_TRUE(w.rt.loadSceneNow("Calle"));
    const Sight first = Sight::look(w.rt);
    ASSERT_TRUE(first.fighting);
    EXPECT_EQ(first.enemies.size(), 3u);
    EXPECT_EQ(first.weapons.size(), 2u);
    EXPECT_FLOAT_EQ(first.health, 1.0f);
    EXPECT_FALSE(first.armed);
    const double played = w.play(300);
    ASSERT_EQ(w.bot.outcome(), 0) << w.bot.verdict();
    EXPECT_LT(played, 120);
    EXPECT_EQ(w.bot.beaten(), 3);
    EXPECT_NE(w.bot.verdict().find("every fighter in Calle beaten"), std::string::npos) << w.bot.verdict();
    const Sight last = Sight::look(w.rt);
    EXPECT_TRUE(last.enemies.empty());
    EXPECT_GT(last.health, 0.0f);
    const std::string summary = w.report.summary(w.rt);
    EXPECT_NE(summary.find("scene Calle"), std::string::npos) << summary;
    EXPECT_NE(summary.find("enemies beaten 3"), std::string::npos) << summary;
}

TEST(Autoplay, ASeedPlaysTheSameEveryTimeAndAnotherSeedOtherwise) {
    int beaten = 0;
    const std::string a = playCalle(7, &beaten);
    EXPECT_EQ(beaten, 3);
    EXPECT_EQ(playCalle(7), a);
    EXPECT_NE(playCalle(8), a);
}

TEST(Autoplay, PressesTheButtonThatLeadsOnWithPointerStrokes) {
    BotWorld w;
    engine::Scene& s = w.scene();
    engine::GameObject& canvas = s.createObject("Lienzo");
    canvas.addComponent<engine::Anchor>();
    auto button = [&](const char* name, const char* caption, float x) {
        engine::GameObject& o = s.createObject(name, &canvas.transform());
        o.transform().setLocalPosition({x, 360, 0});
        auto* b = o.addComponent<engine::Button>();
        b->caption = caption;
        return b;
    };
    engine::Button* salir = button("BotonSalir", "Salir", 300);
    engine::Button* jugar = button("BotonJugar", "Jugar", 900);
    w.play(1.0);  // one press: the bot looks half a second at a new screen, then presses
    EXPECT_EQ(jugar->clickCount(), 1);
    EXPECT_EQ(salir->clickCount(), 0) << "a button that leads away is never pressed";
}

TEST(Autoplay, BeatsAWaveOfFiveOnOpenGroundByBreakingAway) {
    // Five street fighters at once beat a fighter who stands among them; one who runs off
    // whenever three crowd it meets them one or two at a time.
    BotWorld w;
    w.rt.random.seed(3);
    engine::Scene& s = w.scene();
    engine::GameObject& suelo = s.createObject("Suelo");
    suelo.transform().setPosition({0, -0.5f, 0});
    suelo.addComponent<engine::BoxCollider>()->size = {200, 1, 200};
    w.spawn("templates/Jugador01.json", {0, 0, 0});
    for (int i = 0; i < 5; ++i)
        w.spawn("templates/Peleador0" + std::to_string(1 + i) + ".json", {-3.0f + 1.5f * static_cast<float>(i), 0, 6.0f + static_cast<float>(i % 2)}, 180);
    w.play(180);
    ASSERT_EQ(w.bot.outcome(), 0) << w.bot.verdict();
    EXPECT_EQ(w.bot.beaten(), 5);
}

namespace {

// A walled yard the size of a stretch of the harbour between two doors: 14 m across, 30 long.
void buildYard(engine::Scene& s) {
    engine::GameObject& suelo = s.createObject("Suelo");
    suelo.transform().setPosition({0, -0.5f, 15});
    suelo.addComponent<engine::BoxCollider>()->size = {30, 1, 50};
    for (auto [x, z, sx, sz] : {std::tuple{-8.f, 15.f, 2.f, 34.f}, std::tuple{8.f, 15.f, 2.f, 34.f},
                                std::tuple{0.f, -1.f, 18.f, 2.f}, std::tuple{0.f, 31.f, 18.f, 2.f}}) {
        engine::GameObject& wall = s.createObject("Muro");
        wall.transform().setPosition({x, 1.5f, z});
        wall.addComponent<engine::BoxCollider>()->size = {sx, 3, sz};
    }
}

struct YardCase {
    const char* fighter;
    std::uint64_t seed;
};

void PrintTo(const YardCase& c, std::ostream* os) { *os << c.fighter << " seed " << c.seed; }

class AutoplayYard : public testing::TestWithParam<YardCase> {};

}  // namespace

TEST_P(AutoplayYard, BeatsAWaveOfFiveBetweenWallsWithoutFalling) {
    // Five street fighters come at once in a closed yard with no room to outrun them: the bot
    // makes its stand in a corner, where they reach it from one side only, and keeps them off
    // by hitting each in turn.
    BotWorld w;
    w.rt.random.seed(GetParam().seed);
    buildYard(w.scene());
    engine::GameObject& player = w.spawn(std::string("templates/") + GetParam().fighter + ".json", {0, 0, 3});
    for (int i = 0; i < 5; ++i)
        w.spawn("templates/Peleador0" + std::to_string(1 + i) + ".json", {-4.0f + 2.0f * static_cast<float>(i), 0, 12.0f + static_cast<float>(i % 2)}, 180);
    const auto* body = player.getComponent<game::BeatEmUpPlayerV03>();
    ASSERT_NE(body, nullptr);
    int lowest = body->Jugador.Vida;
    for (int second = 0; second < 240 && !w.bot.outcome(); ++second) {
        w.play(1.0);
        lowest = std::min(lowest, body->Jugador.Vida);
    }
    ASSERT_EQ(w.bot.outcome(), 0) << w.bot.verdict();
    EXPECT_EQ(w.bot.beaten(), 5);
    EXPECT_GT(lowest, 0) << "the fighter fell";
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, AutoplayYard,
                         testing::Values(YardCase{"Jugador01", 1}, YardCase{"Jugador02", 2}, YardCase{"Jugador03", 3},
                                         YardCase{"Jugador01", 4}, YardCase{"Jugador02", 5}, YardCase{"Jugador03", 6},
                                         YardCase{"Jugador01", 17}, YardCase{"Jugador02", 29}, YardCase{"Jugador03", 31}),
                         [](const testing::TestParamInfo<YardCase>& c) { return std::string(c.param.fighter) + "Seed" + std::to_string(c.param.seed); });

TEST(Autoplay, GivesUpWithAClearLineWhenItGetsNowhere) {
    BotWorld w;
    engine::Scene& s = w.scene();
    engine::GameObject& suelo = s.createObject("Suelo");
    suelo.transform().setPosition({0, -0.5f, 0});
    suelo.addComponent<engine::BoxCollider>()->size = {60, 1, 60};
    w.spawn("templates/Jugador01.json", {0, 0, 0});
    // A fighter shut in a closed yard: the bot can walk up to the walls and no farther.
    w.spawn("templates/Peleador01.json", {0, 0, 12}, 180);
    for (auto [x, z, sx, sz] : {std::tuple{0.f, 8.f, 10.f, 1.f}, std::tuple{0.f, 16.f, 10.f, 1.f},
                                std::tuple{-5.f, 12.f, 1.f, 9.f}, std::tuple{5.f, 12.f, 1.f, 9.f}}) {
        engine::GameObject& wall = s.createObject("Muro");
        wall.transform().setPosition({x, 1.5f, z});
        wall.addComponent<engine::BoxCollider>()->size = {sx, 3, sz};
    }
    w.play(Autoplay::kPatience + 30);
    ASSERT_EQ(w.bot.outcome(), Autoplay::kStuck) << w.bot.verdict();
    EXPECT_NE(w.bot.verdict().find("stuck: no progress for 60 s of game time"), std::string::npos) << w.bot.verdict();
}
