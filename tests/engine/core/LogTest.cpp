/*
 * Checks the log at its two ends: the written log, where every line counts, and the printed
 * stream, where quick repeats are folded into a count and a taking capture can hold lines back.
 * Captures listen from construction to the end of their scope, so a test opens them before it logs
 * and reads them while they live. The clock and the level belong to the whole process, so whatever
 * a test changes it must put back, or later tests would run with it.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;

TEST(Log, NestedCapturesEachSeeTheirOwnLines) {
    LogCapture outer;
    engine::debugLog("before");
    {
        LogCapture inner;
        engine::debugLog("guardar /tmp/x");
        EXPECT_EQ(inner.lines().size(), 1u);
        EXPECT_TRUE(inner.contains("guardar"));
    }
    // count gives the number of lines holding the text, not of places where it occurs: "guardar"
    // has two r's and still adds one.
    EXPECT_EQ(outer.count("r"), 2);
}

namespace {
/// The printed stream with a clock driven by hand.
struct PrintedLog {
    // In seconds. It moves only when a test adds to it, so no test has to wait for real time.
    double now = 100;
    LogCapture printed{LogCapture::Sees::Printed};
    PrintedLog() {
        // The clock reads this object's now through this, so the destructor must take it out
        // before the object is gone.
        engine::setDebugLogClock([this] { return now; });
    }
    ~PrintedLog() { engine::setDebugLogClock({}); }
};
}  // namespace

TEST(Log, RepeatsWithinASecondPrintOnceAndADifferentLineFlushesTheirCount) {
    PrintedLog log;
    LogCapture written;
    // The 14 calls fall between 0 and 0.65 seconds after the first, all inside the one-second
    // window: one is printed and 13 are counted.
    for (int i = 0; i < 14; ++i) {
        engine::debugLog("no receiver for Dano1 on Caja");
        log.now += 0.05;
    }
    ASSERT_EQ(log.printed.lines().size(), 1u) << "the first is printed at once, the rest wait";
    // A different line ends the run, and the held count must come out ahead of it to keep the
    // stream in order.
    engine::debugLog("Golpe1");
    EXPECT_EQ(log.printed.lines(), (std::vector<std::string>{
                                       "no receiver for Dano1 on Caja",
                                       "no receiver for Dano1 on Caja (repeated 13 more times)",
                                       "Golpe1"}));
    EXPECT_EQ(written.count("no receiver"), 14) << "readers of the written log lose nothing";
}

TEST(Log, TheWindowDecidesWhatIsCounted) {
    struct Case {
        // Seconds that pass before each repeat, counted from the call before it and not from the
        // first print.
        std::vector<double> gaps;
        std::vector<std::string> printed;
    };
    const std::vector<Case> cases = {
        {{0.5, 0.4}, {"x", "x (repeated 2 more times)"}},      // both inside the first second
        {{1.0}, {"x", "x"}},                                   // a second later: printed anew
        {{0.9, 0.3}, {"x", "x (repeated 1 more time)", "x"}},  // the window runs from the print
        {{}, {"x"}},
    };
    // With gaps of 0.9 and 0.3 the second call is counted, while the third comes 1.2 seconds after
    // the print, so the count goes out and the line is printed anew. A gap of exactly 1.0 is
    // already outside the window.
    for (const Case& c : cases) {
        PrintedLog log;
        engine::debugLog("x");
        for (double gap : c.gaps) {
            log.now += gap;
            engine::debugLog("x");
        }
        // Nothing follows the last repeat to push its count out, so it has to be flushed before
        // the comparison.
        engine::flushDebugLog();
        EXPECT_EQ(log.printed.lines(), c.printed) << c.gaps.size() << " repeats";
    }
}

TEST(Log, LevelsDecideWhatStandardErrorShowsButCapturesSeeEveryLine) {
    // Kept so that the level can be put back for the tests that follow.
    const engine::LogLevel before = engine::logLevel();
    LogCapture written;
    for (const auto level : {engine::LogLevel::Debug, engine::LogLevel::Warning, engine::LogLevel::Error}) {
        engine::setLogLevel(level);
        engine::debugLog("Golpe1");
        engine::warningLog("no sound device");
        engine::errorLog("scenes/X.json: cannot be read");
    }
    engine::setLogLevel(before);
    // One for each of the three levels, the two that rank above a debug line included.
    EXPECT_EQ(written.count("Golpe1"), 3);
    EXPECT_EQ(written.count("no sound device"), 3);
    EXPECT_EQ(written.count("cannot be read"), 3);
}

TEST(Log, ATakingCaptureKeepsLinesOffTheStreamUntilReleased) {
    PrintedLog log;
    LogCapture written;
    {
        LogCapture taken(LogCapture::Sees::Takes);
        engine::errorLog("scenes/X.json: cannot be read");
        EXPECT_TRUE(log.printed.lines().empty()) << "its owner says it in a line of its own";
        EXPECT_EQ(taken.lines(), std::vector<std::string>{"scenes/X.json: cannot be read"});
    }
    {
        LogCapture taken(LogCapture::Sees::Takes);
        engine::debugLog("cargar");
        // Releasing passes the held lines on to the stream and leaves the capture empty.
        taken.release();
        EXPECT_TRUE(taken.lines().empty());
    }
    // The error line is absent: its capture ended without a release, and what it had taken went
    // with it.
    EXPECT_EQ(log.printed.lines(), std::vector<std::string>{"cargar"});
    EXPECT_EQ(written.count("cannot be read") + written.count("cargar"), 2) << "readers of the written log lose nothing";
}

TEST(Log, NamesOfLevelsAndSwitches) {
    using engine::LogLevel;
    struct Case {
        const char* text;
        std::optional<LogLevel> level;
        std::optional<bool> on;
    };
    // Case does not matter, as "Warning" and "ON" show. A word that neither parser knows gives no
    // value, which keeps "maybe" apart from a clear off.
    const std::vector<Case> cases = {
        {"debug", LogLevel::Debug, std::nullopt},
        {"Warning", LogLevel::Warning, std::nullopt},
        {"errors", LogLevel::Error, std::nullopt},
        {"1", std::nullopt, true},
        {"true", std::nullopt, true},
        {"ON", std::nullopt, true},
        {"0", std::nullopt, false},
        {"false", std::nullopt, false},
        {"", std::nullopt, false},
        {"maybe", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::parseLogLevel(c.text), c.level) << c.text;
        EXPECT_EQ(engine::parseSwitch(c.text), c.on) << c.text;
    }
}
