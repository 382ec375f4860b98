// What the recorder writes, a replay reads: a frame too big for one line goes on over "more"
// lines, a recording stops at the first frame that would take it past the file limit (a whole
// recording of the frames before), and a frame that can never be written ends it unwritten.
#include "engine/input/InputRecorder.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

using namespace engine;

namespace {

InputRecording header() {
    InputRecording h;
    h.seed = 3;
    h.scene = "Calle";
    return h;
}

// A burst of touches: `count` strokes of finger 1 sliding across the canvas.
RecordedFrame burst(int count) {
    RecordedFrame f;
    f.seconds = 1.0f / 60;
    f.paused = false;
    for (int i = 0; i < count; ++i)
        f.strokes.push_back({i == 0 ? PointerStroke::Kind::Down : PointerStroke::Kind::Move, 1, {640.123456f + i, 359.87654f - i}});
    f.readings.held = {"J"};
    f.readings.keys = {"k"};
    return f;
}

std::size_t longestLine(const std::string& text) {
    std::istringstream in(text);
    std::size_t longest = 0;
    for (std::string line; std::getline(in, line);) longest = std::max(longest, line.size());
    return longest;
}

}  // namespace

TEST(InputRecorder, AFrameLongerThanALineGoesOnOverMoreLinesAndReadsBackWhole) {
    const int counts[] = {0, 1, 1400, 1500, 5000, 20000};
    InputRecorder rec(header());
    for (int count : counts) ASSERT_TRUE(rec.add(burst(count))) << count;
    rec.noteHash("00000000000000aa");
    const std::string text = rec.text();
    EXPECT_LE(longestLine(text), InputRecording::kLongestLine);
    EXPECT_NE(text.find("\nmore "), std::string::npos);
    std::istringstream in(text);
    std::string error;
    const auto back = InputRecording::read(in, error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->frames.size(), std::size(counts));
    for (std::size_t i = 0; i < std::size(counts); ++i) EXPECT_EQ(back->frames[i], burst(counts[i])) << counts[i] << " strokes";
}

// At a replay's own limit and at a small one: every frame is kept up to the one that does not
// fit, the file stays within the limit, and the replay reads every frame kept.
TEST(InputRecorder, StopsAtTheLimitWithAWholeRecordingThatLoads) {
    testing_support::TempFolder folder;
    struct Row {
        std::size_t limit;
        int strokes;  // per frame
        const char* says;
    };
    const Row rows[] = {
        {InputRecording::kLargestFile, 1500, "the recording reached its limit of 64 MB"},
        {4096, 3, "the recording reached its limit of 4096 bytes"},
    };
    for (const Row& r : rows) {
        InputRecorder rec(header(), r.limit);
        std::size_t added = 0;
        while (rec.add(burst(r.strokes))) {
            ++added;
            rec.noteHash("0123456789abcdef");
        }
        EXPECT_TRUE(rec.stopped());
        EXPECT_EQ(rec.stopReason(), r.says);
        EXPECT_FALSE(rec.add(burst(0))) << "nothing after the stop";
        rec.noteHash("fedcba9876543210");  // a later world is not the recording's end
        const std::string file = (folder / ("limite-" + std::to_string(r.limit) + ".rec")).string();
        std::string error;
        ASSERT_TRUE(rec.save(file, error)) << error;
        EXPECT_LE(std::filesystem::file_size(file), r.limit);
        EXPECT_GT(std::filesystem::file_size(file), r.limit - 64 - rec.text().size() / added) << "stopped well short";
        const auto back = InputRecording::load(file, error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(back->frames.size(), added);
        EXPECT_EQ(back->finalHash, "0123456789abcdef");
    }
}

TEST(InputRecorder, AFrameNoReplayCouldReadEndsTheRecordingUnwritten) {
    testing_support::TempFolder folder;
    InputRecorder rec(header());
    ASSERT_TRUE(rec.add(burst(2)));
    RecordedFrame huge = burst(1);
    huge.readings.held.insert(std::string(InputRecording::kLongestLine, 'x'));
    EXPECT_FALSE(rec.add(huge));
    EXPECT_EQ(rec.stopReason(), "frame 1 holds a name longer than a line of 65536 bytes");
    rec.noteHash("0123456789abcdef");  // the world after the frame that was not kept
    std::string error;
    EXPECT_FALSE(rec.save((folder / "nada.rec").string(), error));
    EXPECT_EQ(error, "the recording is not written: the world's hash after its last frame is not known (frame 1 holds a name longer than a line of 65536 bytes)");
    EXPECT_FALSE(std::filesystem::exists(folder / "nada.rec"));
}

// Names come from scene data: a line break, a tab or an escape in one stays inside its token.
TEST(InputRecorder, NamesWithControlCharactersStayOneTokenAndReadBack) {
    RecordedFrame f;
    f.readings.held = {"Boton\nSalto", "tab\there", std::string("esc\x1b[31m"), "100% listo", "\x7f"};
    f.readings.axes["Palanca\r/Horizontal"] = 0.5f;
    InputRecorder rec(header());
    ASSERT_TRUE(rec.add(f));
    rec.noteHash("0123456789abcdef");
    const std::string text = rec.text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6) << "four header lines, one frame, the end";
    std::istringstream in(text);
    std::string error;
    const auto back = InputRecording::read(in, error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->frames.size(), 1u);
    EXPECT_EQ(back->frames[0], f);
}
