// Input recordings: what is written reads back the same, bit for bit, and a file of another
// version, cut short, out of order or otherwise damaged is refused with one line that says why.
#include "engine/input/InputRecording.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Builds the recording that most tests here write, damage or compare against. Its shape is a
// contract with kDamage, which picks lines by index and expects given line numbers: one more
// header field or frame here would shift those indices and the frame counts in the messages.
InputRecording sample() {
    InputRecording r;
    r.seed = 7;
    r.scene = "Calle";
    r.screenWidth = 1920;
    r.screenHeight = 1080;
    RecordedFrame a;
    a.seconds = 1.0f / 60;
    // Nine significant digits are enough to tell any float from its neighbours, so a writer that
    // rounded to fewer could bring back a different value and fail the frame comparison.
    a.readings.axes["Joystick/Horizontal"] = 0.371390671f;
    a.readings.axes["Joystick/Vertical"] = -1;
    a.readings.held = {"J"};
    RecordedFrame b;
    b.seconds = 0.0123456789f;
    b.readings.pressed = {"K"};
    // Items on a frame line are parted by spaces and % starts an escape, so these two names come
    // back whole only if both characters are escaped on writing.
    b.readings.keys = {"left shift", "100%"};
    // The second stroke has a negative number and 1/3, which no finite decimal gives exactly; it
    // must still read back as the same float.
    b.strokes = {{PointerStroke::Kind::Down, 0, {640.25f, 360}}, {PointerStroke::Kind::Up, -1, {1.0f / 3, 2}}};
    b.paused = true;
    // The last frame is left at its defaults. Several rows of kDamage append one bad item to its
    // line or replace it, so the damage they do is the only thing wrong there.
    r.frames = {a, b, RecordedFrame{}};
    r.finalHash = "0123456789abcdef";
    return r;
}

std::string text(const InputRecording& r) {
    std::ostringstream out;
    r.write(out);
    return out.str();
}

// Splits without keeping the line ends, and join() puts one after each line, so the pair gives
// back text that ends in a newline. No lines give an empty string, which is how the "empty" row
// gets its file.
std::vector<std::string> lines(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::string join(const std::vector<std::string>& ls) {
    std::string s;
    for (const auto& l : ls) s += l + "\n";
    return s;
}

}  // namespace

TEST(InputRecording, ReadsBackWhatItWrote) {
    const InputRecording r = sample();
    std::istringstream in(text(r));
    std::string error;
    auto back = InputRecording::read(in, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->seed, 7u);
    EXPECT_EQ(back->scene, "Calle");
    EXPECT_EQ(back->screenWidth, 1920);
    EXPECT_EQ(back->screenHeight, 1080);
    EXPECT_EQ(back->finalHash, r.finalHash);
    // Stops the test on a wrong count, since the loop below indexes three frames in both
    // recordings.
    ASSERT_EQ(back->frames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(back->frames[i], r.frames[i]) << "frame " << i;
    // Writing the copy again must give the same text, which also catches a difference in anything
    // written but not compared above.
    EXPECT_EQ(text(*back), text(r));
}

TEST(InputRecording, SavesThroughATemporaryFile) {
    testing_support::TempFolder dir;
    const std::string path = (dir / "partida.rec").string();
    std::string error;
    ASSERT_TRUE(sample().save(path, error)) << error;
    // After a successful save the temporary name must be gone, leaving just the finished file.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    auto back = InputRecording::load(path, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->frames.size(), 3u);
    // The parent folders do not exist, so saving must return false and fill in the error instead
    // of creating them or throwing.
    EXPECT_FALSE(sample().save((dir / "no/such/folder/x.rec").string(), error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

namespace {

// One way to damage a good recording. `spoil` takes the lines by value, so a row can edit them
// freely and hand them back; `says` is a part of the expected error, so a row may leave out the
// line number.
struct Damage {
    const char* name;
    std::function<std::vector<std::string>(std::vector<std::string>)> spoil;
    const char* says;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Damage.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// sample() is: 0 magic, 1 seed, 2 scene, 3 screen, 4..6 frames 0..2, 7 end.
const std::vector<Damage> kDamage = {
    {"empty", [](auto) { return std::vector<std::string>{}; }, "line 0: empty file"},
    {"not_a_recording", [](auto l) { l[0] = "hola"; return l; }, "line 1: not an input recording"},
    {"newer_version", [](auto l) { l[0] = "callejon-input 2"; return l; }, "line 1: input recording version 2 is not known"},
    {"version_zero", [](auto l) { l[0] = "callejon-input 0"; return l; }, "line 1: input recording version 0 is not known"},
    {"no_seed", [](auto l) { l.erase(l.begin() + 1); return l; }, "line 2: expected 'seed N'"},
    {"seed_word", [](auto l) { l[1] = "seed siete"; return l; }, "line 2: expected 'seed N'"},
    {"no_screen", [](auto l) { l[3] = "screen 1280"; return l; }, "line 4: expected 'screen WIDTH HEIGHT'"},
    {"cut_after_a_frame", [](auto l) { l.resize(5); return l; }, "cut short"},
    {"cut_mid_line", [](auto l) { l[5] = l[5].substr(0, l[5].size() - 3); l.resize(6); return l; }, "line 6: the file ends before its end line; it was cut short"},
    {"no_end", [](auto l) { l.pop_back(); return l; }, "cut short"},
    {"frames_swapped", [](auto l) { std::swap(l[4], l[5]); return l; }, "line 5: frame 1 where frame 0 was due"},
    {"frame_missing", [](auto l) { l.erase(l.begin() + 5); return l; }, "line 6: frame 2 where frame 1 was due"},
    {"frame_twice", [](auto l) { l.insert(l.begin() + 5, l[4]); return l; }, "line 6: frame 0 where frame 1 was due"},
    {"end_before_frames", [](auto l) { l.insert(l.begin() + 4, l.back()); l.pop_back(); return l; }, "line 5: the end line counts 3 frames, the file has 0"},
    {"end_miscounts", [](auto l) { l.back() = "end 4 0123456789abcdef"; return l; }, "the end line counts 4 frames, the file has 3"},
    {"end_bad_hash", [](auto l) { l.back() = "end 3 xyz"; return l; }, "line 8: expected 'end FRAMES HASH'"},
    {"text_after_end", [](auto l) { l.push_back("frame 3 0"); return l; }, "line 9: text after the end line"},
    {"unknown_item", [](auto l) { l[6] += " jump"; return l; }, "line 7: frame 2 has a damaged item"},
    {"axis_out_of_range", [](auto l) { l[6] += " axis Joystick/Horizontal 1.5"; return l; }, "frame 2 has a damaged item"},
    {"bad_escape", [](auto l) { l[6] += " held J%2"; return l; }, "frame 2 has a damaged item"},
    {"negative_time", [](auto l) { l[6] = "frame 2 -0.5"; return l; }, "line 7: expected 'frame N SECONDS"},
    {"double_space", [](auto l) { l[6] = "frame 2  0"; return l; }, "line 7: expected 'frame N SECONDS"},
};

class Refused : public ::testing::TestWithParam<Damage> {};

}  // namespace

TEST_P(Refused, WithOneLineThatSaysWhy) {
    const Damage& d = GetParam();
    std::istringstream in(join(d.spoil(lines(text(sample())))));
    std::string error;
    EXPECT_FALSE(InputRecording::read(in, error));
    EXPECT_NE(error.find(d.says), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// The row's name becomes part of the test's name, so it must be unique in the table and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Refused, ::testing::ValuesIn(kDamage), [](const auto& info) { return std::string(info.param.name); });

TEST(InputRecording, CommentsAndWindowsLineEndsAreRead) {
    std::string s = text(sample());
    s.insert(s.find("frame 0"), "# played by hand\n");
    std::string crlf;
    // Each line end becomes a carriage return and a newline, the inserted comment's too.
    for (char c : s) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::istringstream in(crlf);
    std::string error;
    auto back = InputRecording::read(in, error);
    ASSERT_TRUE(back) << error;
    // Frame 1 has names, strokes and the pause flag, so a carriage return left on its last item
    // would show up as a difference or an error.
    EXPECT_EQ(back->frames[1], sample().frames[1]);
}

TEST(InputReadings, RestoreGivesBackExactlyTheFrame) {
    Input in;
    in.setAxis("Joystick", "Horizontal", 0.25f);
    in.setAxis("Joystick", "Vertical", 0);
    in.setButtonHeld("J", true);
    in.pressButton("K");
    in.pressKey("l");
    // Turns what was queued above into this frame's readings; the presses of K and l are read only
    // after it.
    in.beginFrame();
    const Input::Readings r = in.readings();
    EXPECT_EQ(r.axes.size(), 1u) << "a zero axis is left out";
    Input other;
    other.pressButton("L");  // queued for its next frame: the replay brings that frame's own
    other.restore(r);
    EXPECT_EQ(other.readings(), r);
    EXPECT_FLOAT_EQ(other.axis("Joystick", "Horizontal"), 0.25f);
    EXPECT_TRUE(other.buttonHeld("J"));
    EXPECT_TRUE(other.buttonPressed("K"));
    EXPECT_TRUE(other.keyPressed("l"));
    // The L queued before restore() must not surface a frame later: restoring drops what was
    // waiting, not just the current readings.
    other.beginFrame();
    EXPECT_FALSE(other.buttonPressed("L"));
}
