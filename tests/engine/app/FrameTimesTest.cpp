// The frame-time line of `callejon --fps`: the loading frames left out, the figures of the rest.
#include "engine/app/FrameTimes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::FrameTimes;

TEST(FrameTimes, SaysTheFiguresOfTheFramesAfterTheLoadingOnes) {
    struct Case {
        const char* what;
        std::vector<double> seconds;  // after the skipped ones
        const char* says;
    };
    // The fps figure comes from the mean: 3 ms gives 333.3. The percentile is a frame that
    // occurred, not a value between two: among 10, 10, 10 and 50 ms it is 10, and among 1 to 5 ms
    // it is 4, so the worst frame shows only in the last figure.
    const Case cases[] = {
        {"steady 60 Hz", std::vector<double>(20, 1.0 / 60), "20 frames, mean 16.67 ms (60.0 fps), median 16.67, 95th percentile 16.67, worst 16.67 ms"},
        {"one slow frame", {0.010, 0.010, 0.010, 0.050}, "4 frames, mean 20.00 ms (50.0 fps), median 10.00, 95th percentile 10.00, worst 50.00 ms"},
        {"rising", {0.001, 0.002, 0.003, 0.004, 0.005}, "5 frames, mean 3.00 ms (333.3 fps), median 3.00, 95th percentile 4.00, worst 5.00 ms"},
    };
    for (const Case& c : cases) {
        FrameTimes t;
        // At 5 s each, even one of these counted by mistake would change the mean and the worst
        // time.
        for (int i = 0; i < FrameTimes::kSkipped; ++i) t.add(5.0);  // loading: seconds long, left out
        for (double s : c.seconds) t.add(s);
        EXPECT_EQ(t.summary(), c.says) << c.what;
    }
}

TEST(FrameTimes, ARunOfOnlyLoadingFramesSaysSo) {
    FrameTimes t;
    EXPECT_NE(t.summary().find("no frame times"), std::string::npos);
    for (int i = 0; i < FrameTimes::kSkipped; ++i) t.add(0.02);
    EXPECT_NE(t.summary().find("no frame times"), std::string::npos);
    // The first frame past the skipped ones is enough for figures, and it is worded in the
    // singular.
    t.add(0.02);
    EXPECT_EQ(t.summary().rfind("1 frame, mean 20.00 ms", 0), 0u);
}
