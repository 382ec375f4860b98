// The game plays the same at every display rate: the bot in the sandbox street, driven through
// the fixed 60 Hz step as a window drives it, ends at the world hash of a headless run of as
// many 1/60 s frames, whether the display draws at 30 Hz, 144 Hz or with uneven frames.
#include "engine/core/StateHash.h"
#include "engine/ui/PointerRouter.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/AutoplayModule.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Drawn {
    const char* name;
    std::vector<double> frameTimes;  // repeated until the logic frames are done
};

struct BotStreet : testing_support::GameWorld {
    game::autoplay::Autoplay bot;
    engine::PointerRouter pointers;
    explicit BotStreet(std::uint64_t seed) {
        game::playHooks();
        rt.hooks.pollEvents = [this](engine::Runtime& r) { bot.drive(r, pointers); };
        rt.random.seed(seed);
        EXPECT_TRUE(rt.loadSceneNow("Calle"));
    }
};

constexpr long kLogicFrames = 60 * 12;

std::string headless(std::uint64_t seed) {
    BotStreet w(seed);
    w.rt.run(kLogicFrames);
    return engine::hashWorld(w.rt);
}

std::string displayed(std::uint64_t seed, const std::vector<double>& times, long& drawn) {
    BotStreet w(seed);
    long steps = 0;
    const auto afterStep = [&] { return ++steps < kLogicFrames; };
    for (drawn = 0; steps < kLogicFrames; ++drawn) w.rt.advance(times[static_cast<std::size_t>(drawn) % times.size()], afterStep);
    return engine::hashWorld(w.rt);
}

}  // namespace

TEST(DisplayRate, TheBotPlaysTheSameGameAtEveryDisplayRate) {
    const std::string expected = headless(5);
    const std::vector<Drawn> displays = {
        {"30 Hz", {1.0 / 30}},
        {"144 Hz", {1.0 / 144}},
        {"uneven", {0.004, 0.051, 1.0 / 60, 0.09, 0.0, 0.033}},
    };
    for (const Drawn& d : displays) {
        long drawn = 0;
        EXPECT_EQ(displayed(5, d.frameTimes, drawn), expected) << d.name;
        EXPECT_NE(drawn, kLogicFrames) << d.name;  // drawn frames and logic frames really differ
    }
}
