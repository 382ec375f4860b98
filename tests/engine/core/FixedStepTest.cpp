// Real time turns into 60 Hz logic frames: several per drawn frame on a slow display, none on
// some drawn frames of a fast one, never more than the cap after a stall, and nothing drifts.
#include "engine/core/FixedStep.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using engine::FixedStep;

namespace {

struct Pace {
    const char* name;
    double drawnFrame;  // real seconds between drawn frames
    int drawnFrames;
    long logicFrames;  // logic frames they must add up to
};

}  // namespace

TEST(FixedStep, EveryDisplayRateAddsUpToSixtyLogicFramesASecond) {
    const std::vector<Pace> paces = {
        {"60 Hz", 1.0 / 60, 600, 600},
        {"30 Hz", 1.0 / 30, 300, 600},
        {"144 Hz", 1.0 / 144, 1440, 600},
        {"24 Hz", 1.0 / 24, 240, 600},
        {"59.94 Hz", 1.0 / 59.94, 5995, 6001},
        {"headless 1/60f", 1.0f / 60, 100000, 100000},
    };
    for (const Pace& p : paces) {
        FixedStep clock;
        long steps = 0;
        int most = 0;
        for (int i = 0; i < p.drawnFrames; ++i) {
            const int due = clock.take(p.drawnFrame);
            steps += due;
            most = std::max(most, due);
        }
        EXPECT_EQ(steps, p.logicFrames) << p.name;
        EXPECT_LE(most, static_cast<int>(std::ceil(p.drawnFrame * 60 + 1e-9))) << p.name;
        EXPECT_EQ(clock.dropped(), 0) << p.name;
    }
}

TEST(FixedStep, AFastDisplayDrawsSomeFramesWithNoLogicFrame) {
    FixedStep clock;
    std::vector<int> due;
    for (int i = 0; i < 12; ++i) due.push_back(clock.take(1.0 / 144));
    EXPECT_EQ(due, (std::vector<int>{0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1}));
}

TEST(FixedStep, AStallIsCutAtTheCapAndTheRestDropped) {
    FixedStep clock;
    EXPECT_EQ(clock.take(5.0), FixedStep::kMostSteps);
    EXPECT_EQ(clock.dropped(), 300 - FixedStep::kMostSteps);
    EXPECT_EQ(clock.take(1.0 / 60), 1);  // and then on as before, no backlog
    EXPECT_LT(clock.owed(), 1.0 / 60);
}

TEST(FixedStep, NoTimeNegativeTimeAndNotANumberRunNothing) {
    FixedStep clock;
    for (double bad : {0.0, -1.0, -1e300, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(clock.take(bad), 0) << bad;
    EXPECT_EQ(clock.take(std::numeric_limits<double>::infinity()), FixedStep::kMostSteps);
    EXPECT_EQ(clock.owed(), 0.0);
}

TEST(FixedStep, AdvanceRunsTheDueLogicFramesAtOneSixtiethAndDrawsOnce) {
    int draws = 0;
    engine::RuntimeHooks hooks;
    std::vector<float> frameTimes;
    hooks.pollEvents = [&](engine::Runtime& rt) { frameTimes.push_back(rt.time.unscaledDeltaTime); };
    hooks.render = [&](engine::Runtime&) { ++draws; };
    engine::Runtime rt(hooks);
    EXPECT_EQ(rt.advance(1.0 / 20), 3);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(rt.advance(1.0 / 240), 0);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(frameTimes, (std::vector<float>(3, 1.0f / 60)));
    EXPECT_EQ(rt.time.frameCount, 3u);
    int seen = 0;
    EXPECT_EQ(rt.advance(0.1, [&] { return ++seen < 2; }), 2);  // the caller ends the batch
    EXPECT_EQ(draws, 3);
}
