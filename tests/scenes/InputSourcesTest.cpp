// One input interface, many hands: scripted input, the desktop keys, fingers on the shipped
// street's touch kit and a gamepad all produce the same readings of "Joystick" / "Horizontal",
// "Vertical", "J" held, and "K" / "L" (or the keys "k" / "l") pressed this frame.
#include "engine/core/Input.h"
#include "engine/input/GamepadControls.h"
#include "engine/input/KeyboardControls.h"
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/core/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

/// What the player's controller reads in a frame.
struct Reading {
    // The defaults are the neutral reading, so {} stands for nothing held and a shortened {0, 0,
    // true} leaves attack and special false.
    float horizontal = 0, vertical = 0;
    bool run = false, attack = false, special = false;
};

// run is a level that lasts while held; attack and special are presses of the current frame,
// accepted from the button or from the plain key.
Reading read(const Input& in) {
    return {in.axis("Joystick", "Horizontal"), in.axis("Joystick", "Vertical"), in.buttonHeld("J"),
            in.buttonPressed("K") || in.keyPressed("k"), in.buttonPressed("L") || in.keyPressed("l")};
}

// Reads input inside the frame, where game code does.
struct Probe : Component {
    // Gains one entry per update, so the index is the frame number counted from the last clear().
    std::vector<Reading> frames;
    void update() override { frames.push_back(read(runtime().input)); }
};

/// What a player does: a stick direction (one of the eight a keyboard can give), run, attack,
/// special.
struct Intent {
    const char* name;
    int x = 0, y = 0;  // -1, 0 or 1
    bool run = false, attack = false, special = false;
};
void PrintTo(const Intent& c, std::ostream* os) { *os << c.name; }

// Trailing members left out of a row take their defaults. Each row is run with each kind of hand,
// and its name becomes part of the test name.
const std::vector<Intent> kIntents = {
    {"idle"},
    {"right", 1, 0},
    {"up", 0, 1},
    {"left", -1, 0},
    {"down_run", 0, -1, true},
    {"up_right", 1, 1},
    {"down_left_run", -1, -1, true},
    {"attack", 0, 0, false, true},
    {"special", 0, 0, false, false, true},
    {"run_attack_special", 0, 0, true, true, true},
    {"walk_and_attack", 1, 0, false, true},
};

/// The stick's reading for a direction: full deflection, diagonals on the rim.
Vec2 stickOf(const Intent& i) {
    // (1, 1) becomes about (0.7071, 0.7071), which has length 1. The zero vector is returned as it
    // is, because normalising it would divide by zero and give NaN.
    Vec2 d{float(i.x), float(i.y)};
    return glm::length(d) > 0 ? glm::normalize(d) : d;
}

/// Does an intent with one kind of hand, then lets go.
class Hands {
public:
    // Needed because handsOf returns a unique_ptr<Hands>, which deletes the derived object through
    // this base.
    virtual ~Hands() = default;
    // Feeds the input without running a frame; the caller decides when the frame happens. Presses
    // must be complete on return, since letGo releases just what is held.
    virtual void act(const Intent& i) = 0;
    // Takes the same intent that act was given, so an implementation can release exactly what it
    // pressed.
    virtual void letGo(const Intent& i) = 0;
};

// Writes the readings straight into Input with no device in between, so the other hands are held
// to the same result as plain scripted input.
class Script : public Hands {
public:
    explicit Script(Runtime& rt) : in_(rt.input) {}
    void act(const Intent& i) override {
        in_.setAxis("Joystick", "Horizontal", stickOf(i).x);
        in_.setAxis("Joystick", "Vertical", stickOf(i).y);
        in_.setButtonHeld("J", i.run);
        if (i.attack) in_.pressButton("K");
        if (i.special) in_.pressButton("L");
    }
    // Needs no intent, since setting everything to neutral is right whatever was held. K and L are
    // left out because pressButton makes a press that passes by itself.
    void letGo(const Intent&) override {
        in_.setAxis("Joystick", "Horizontal", 0);
        in_.setAxis("Joystick", "Vertical", 0);
        in_.setButtonHeld("J", false);
    }

private:
    Input& in_;
};

// Drives KeyboardControls by key name, with one of two layouts: WASD and the left shift, or the
// arrows and the right shift.
class Keys : public Hands {
public:
    explicit Keys(Runtime& rt, bool arrows) : keys_(rt), arrows_(arrows) {}
    void act(const Intent& i) override {
        for (const std::string& k : held(i)) keys_.keyDown(k);
        // "k" and "l" are tapped: down and up before the frame reads them.
        if (i.attack) keys_.keyDown("k"), keys_.keyUp("k");
        // The comma keeps both calls under the if; with a semicolon between them, the keyUp would
        // run for every intent.
        if (i.special) keys_.keyDown("l"), keys_.keyUp("l");
    }
    void letGo(const Intent& i) override {
        for (const std::string& k : held(i)) keys_.keyUp(k);
    }

private:
    // Shared by act and letGo so that each key pressed is also released. With WASD, down_left_run
    // gives "a", "s" and "left shift". "k" and "l" are missing because act has already let them
    // go.
    std::vector<std::string> held(const Intent& i) const {
        std::vector<std::string> k;
        if (i.x > 0) k.push_back(arrows_ ? "right" : "d");
        if (i.x < 0) k.push_back(arrows_ ? "left" : "a");
        if (i.y > 0) k.push_back(arrows_ ? "up" : "w");
        if (i.y < 0) k.push_back(arrows_ ? "down" : "s");
        if (i.run) k.push_back(arrows_ ? "right shift" : "left shift");
        return k;
    }
    KeyboardControls keys_;
    bool arrows_;
};

// Fingers on the shipped touch kit, wherever the scene lays it out.
class Fingers : public Hands {
public:
    explicit Fingers(Runtime& rt) : rt_(rt) {}
    void act(const Intent& i) override {
        if (i.x || i.y) {
            auto* stick = rt_.scene().find("Joystick")->getComponent<TouchJoystick>();
            const CanvasRect r = stick->rect();
            // The radius is in the stick's own units and scale.x turns it into canvas units.
            // stickOf has length 1, so the finger lands exactly on the rim, on diagonals too.
            router_.down(rt_.scene(), 0, r.centre + stickOf(i) * stick->radius * r.scale.x);
        }
        // Each control has its own pointer id, 0 for the stick and 1 to 3 for J, K and L, so one
        // finger's release cannot end another's hold.
        if (i.run) router_.down(rt_.scene(), 1, centreOf("BotonJ"));
        if (i.attack) router_.down(rt_.scene(), 2, centreOf("BotonK")), router_.up(rt_.scene(), 2, centreOf("BotonK"));
        if (i.special) router_.down(rt_.scene(), 3, centreOf("BotonL")), router_.up(rt_.scene(), 3, centreOf("BotonL"));
    }
    void letGo(const Intent& i) override {
        if (i.x || i.y) router_.up(rt_.scene(), 0, {0, 0});  // lifted anywhere, off the stick
        if (i.run) router_.up(rt_.scene(), 1, centreOf("BotonJ"));
    }

private:
    // Looked up on each call, so no pointer into the scene is kept. The named object must exist
    // and have a TouchButton.
    Vec2 centreOf(const char* name) { return rt_.scene().find(name)->getComponent<TouchButton>()->rect().centre; }
    Runtime& rt_;
    PointerRouter router_;
};

// The right shoulder is run, A is attack and B is special. The stick is set even for an idle
// intent, so a centred stick is also shown to do nothing.
class Pad : public Hands {
public:
    explicit Pad(Runtime& rt) : pad_(rt) {}
    void act(const Intent& i) override {
        pad_.stick(stickOf(i));
        if (i.run) pad_.buttonDown(PadButton::RightShoulder);
        if (i.attack) pad_.buttonDown(PadButton::A), pad_.buttonUp(PadButton::A);
        if (i.special) pad_.buttonDown(PadButton::B), pad_.buttonUp(PadButton::B);
    }
    void letGo(const Intent& i) override {
        pad_.stick({0, 0});
        if (i.run) pad_.buttonUp(PadButton::RightShoulder);
    }

private:
    GamepadControls pad_;
};

// Used as an index into kKindNames, so the two lists must keep the same order and length.
enum class Kind {
    Script,
    Wasd,
    Arrows,
    Fingers,
    Pad
};
const char* kKindNames[] = {"script", "wasd", "arrows", "fingers", "pad"};

std::unique_ptr<Hands> handsOf(Kind k, Runtime& rt) {
    switch (k) {
    case Kind::Script: return std::make_unique<Script>(rt);
    case Kind::Wasd: return std::make_unique<Keys>(rt, false);
    case Kind::Arrows: return std::make_unique<Keys>(rt, true);
    case Kind::Fingers: return std::make_unique<Fingers>(rt);
    case Kind::Pad: return std::make_unique<Pad>(rt);
    }
    // Reached just for a value outside the enumerators, since each case above returns.
    return nullptr;
}

// The trace adds the frame's label to a failure message, which would otherwise not tell which of
// several calls failed. The tolerance absorbs rounding in the diagonals.
void expectReading(const Reading& got, const Reading& want, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_NEAR(got.horizontal, want.horizontal, 1e-5f);
    EXPECT_NEAR(got.vertical, want.vertical, 1e-5f);
    EXPECT_EQ(got.run, want.run);
    EXPECT_EQ(got.attack, want.attack);
    EXPECT_EQ(got.special, want.special);
}

class InputSources : public ::testing::TestWithParam<std::tuple<Intent, Kind>> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.rt.loadSceneNow("Calle"));
        // Added after the scene has loaded, then given one frame to settle. That frame's reading
        // is cleared so that frames[0] is the first one after the hands act.
        probe = world.scene().createObject("Sonda").addComponent<Probe>();
        world.rt.run(1);
        probe->frames.clear();
    }
    testing_support::GameWorld world;
    Probe* probe = nullptr;
};

}  // namespace

// Three frames separate the two sorts of reading: a direction and run must last into the second
// frame, while attack and special must be gone by then even though nobody has let go yet.
TEST_P(InputSources, GiveTheSameReadings) {
    const auto& [intent, kind] = GetParam();
    auto hands = handsOf(kind, world.rt);
    hands->act(intent);
    world.rt.run(1);  // the frame that sees it
    world.rt.run(1);  // held things stay, presses are gone
    hands->letGo(intent);
    world.rt.run(1);  // everything let go

    // Fatal on purpose: the lines below index three entries, and a different count would also mean
    // the frames do not match their labels.
    ASSERT_EQ(probe->frames.size(), 3u);
    const Vec2 s = stickOf(intent);
    expectReading(probe->frames[0], {s.x, s.y, intent.run, intent.attack, intent.special}, "first frame");
    expectReading(probe->frames[1], {s.x, s.y, intent.run, false, false}, "second frame");
    expectReading(probe->frames[2], {}, "after letting go");
}

// Combine makes each pairing of an intent with a kind its own test, named like "down_run_wasd".
INSTANTIATE_TEST_SUITE_P(Table, InputSources,
                         ::testing::Combine(::testing::ValuesIn(kIntents),
                                            ::testing::Values(Kind::Script, Kind::Wasd, Kind::Arrows, Kind::Fingers, Kind::Pad)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    kKindNames[static_cast<int>(std::get<1>(info.param))];
                         });

// The stick's dead zone and its rim, for a thumb and for a pad.
struct StickCase {
    const char* name;
    // A length of 1 is the rim, so {0, 2.5f} is a finger two and a half radii above the centre.
    Vec2 thumb;  // the finger's offset from the stick's centre, in travels
    Vec2 reading;
};
void PrintTo(const StickCase& c, std::ostream* os) { *os << c.name; }

class TouchStick : public ::testing::TestWithParam<StickCase> {};

TEST_P(TouchStick, ReadsTheThumb) {
    testing_support::GameWorld world;
    ASSERT_TRUE(world.rt.loadSceneNow("Calle"));
    world.rt.run(1);
    auto* stick = world.scene().find("Joystick")->getComponent<TouchJoystick>();
    const CanvasRect r = stick->rect();
    PointerRouter router;
    // The finger lands almost at the centre so that the stick takes it, and then moves. The rows
    // beyond the rim therefore test a thumb that slid off, not one that first touched down
    // outside.
    router.down(world.scene(), 0, r.centre + Vec2{0, 0.01f} * stick->radius);
    router.move(world.scene(), 0, r.centre + GetParam().thumb * stick->radius * r.scale.x);
    world.rt.run(1);
    EXPECT_NEAR(world.rt.input.axis("Joystick", "Horizontal"), GetParam().reading.x, 1e-4f);
    EXPECT_NEAR(world.rt.input.axis("Joystick", "Vertical"), GetParam().reading.y, 1e-4f);
    EXPECT_LE(glm::length(stick->knob()), 1.0f + 1e-5f) << "the knob stays on the base";
}

// The half_way row shows that the travel left after the dead zone is stretched back to 0..1: with
// a dead zone of 0.15, (0.575 - 0.15) / 0.85 = 0.5. The thumb at {0.1, 0.05} is about 0.112 from
// the centre, inside that zone. Beyond the rim the direction stays and the length is cut to 1, so
// {-3, 3} reads as about -0.7071 and 0.7071.
INSTANTIATE_TEST_SUITE_P(Table, TouchStick,
                         ::testing::Values(StickCase{"centre", {0, 0}, {0, 0}},
                                           StickCase{"inside_the_dead_zone", {0.1f, 0.05f}, {0, 0}},
                                           StickCase{"half_way", {0.575f, 0}, {0.5f, 0}},
                                           StickCase{"rim", {0, -1}, {0, -1}},
                                           StickCase{"beyond_the_rim", {0, 2.5f}, {0, 1}},
                                           StickCase{"beyond_on_a_diagonal", {-3, 3}, {-0.7071068f, 0.7071068f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Several hands at once: letting go with one leaves what the others hold, and the stick
// follows the hand that pushed it last.
namespace {

// Each step is a single press, release or push by one hand, so a row can interleave the hands in
// any order.
enum class Do {
    ShiftDown,
    ShiftUp,
    KeyRightDown,
    KeyRightUp,
    KeyUpDown,
    KeyUpUp,
    FingerOnJ,
    FingerOffJ,
    ThumbUp,
    ThumbLeft,
    ThumbOff,
    PadShoulderDown,
    PadShoulderUp,
    PadStickLeft,
    PadStickRest,
};

struct TogetherCase {
    const char* name;
    std::vector<Do> steps;
    Reading after;
};
void PrintTo(const TogetherCase& c, std::ostream* os) { *os << c.name; }

// J is held while at least one hand holds it. The stick is not a sum: with the thumb left and then
// W down the reading is (0, 1), not a diagonal. When the newest hand lets go, the reading falls
// back to one still pushing, so releasing W gives (-1, 0) again.
const std::vector<TogetherCase> kTogether = {
    {"shift_stays_after_the_finger", {Do::ShiftDown, Do::FingerOnJ, Do::FingerOffJ}, {0, 0, true}},
    {"finger_stays_after_shift", {Do::FingerOnJ, Do::ShiftDown, Do::ShiftUp}, {0, 0, true}},
    {"shoulder_stays_after_the_finger", {Do::PadShoulderDown, Do::FingerOnJ, Do::FingerOffJ}, {0, 0, true}},
    {"all_let_go", {Do::ShiftDown, Do::FingerOnJ, Do::PadShoulderDown, Do::FingerOffJ, Do::ShiftUp, Do::PadShoulderUp}, {0, 0, false}},
    {"thumb_over_keys", {Do::KeyRightDown, Do::ThumbUp}, {0, 1, false}},
    {"keys_take_over_from_a_lifted_thumb", {Do::KeyRightDown, Do::ThumbUp, Do::ThumbOff}, {1, 0, false}},
    {"thumb_back_after_the_keys", {Do::ThumbLeft, Do::KeyUpDown, Do::KeyUpUp}, {-1, 0, false}},
    {"keys_over_a_thumb_until_released", {Do::ThumbLeft, Do::KeyUpDown}, {0, 1, false}},
    {"pad_back_after_the_keys", {Do::PadStickLeft, Do::KeyUpDown, Do::KeyUpUp}, {-1, 0, false}},
    {"resting_pad_leaves_the_keys", {Do::KeyRightDown, Do::PadStickLeft, Do::PadStickRest}, {1, 0, false}},
    {"everything_released", {Do::KeyRightDown, Do::ThumbUp, Do::PadStickLeft, Do::PadStickRest, Do::ThumbOff, Do::KeyRightUp}, {0, 0, false}},
};

class HandsTogether : public ::testing::TestWithParam<TogetherCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.rt.loadSceneNow("Calle"));
        world.rt.run(1);
    }
    // Runs a frame after each step, so the pushes arrive in separate frames and their order is
    // clear. The positions are looked up again for each step.
    void apply(Do d) {
        Scene& s = world.scene();
        auto* stick = s.find("Joystick")->getComponent<TouchJoystick>();
        const Vec2 centre = stick->rect().centre;
        const Vec2 j = s.find("BotonJ")->getComponent<TouchButton>()->rect().centre;
        switch (d) {
        case Do::ShiftDown: keys.keyDown("left shift"); break;
        case Do::ShiftUp: keys.keyUp("left shift"); break;
        case Do::KeyRightDown: keys.keyDown("right"); break;
        case Do::KeyRightUp: keys.keyUp("right"); break;
        case Do::KeyUpDown: keys.keyDown("w"); break;
        case Do::KeyUpUp: keys.keyUp("w"); break;
        case Do::FingerOnJ: router.down(s, 1, j); break;
        case Do::FingerOffJ: router.up(s, 1, j); break;
        case Do::ThumbUp: router.down(s, 0, centre + Vec2{0, stick->radius}); break;
        case Do::ThumbLeft: router.down(s, 0, centre - Vec2{stick->radius, 0}); break;
        case Do::ThumbOff: router.up(s, 0, centre); break;
        case Do::PadShoulderDown: pad.buttonDown(PadButton::RightShoulder); break;
        case Do::PadShoulderUp: pad.buttonUp(PadButton::RightShoulder); break;
        case Do::PadStickLeft: pad.stick({-1, 0}); break;
        // Slightly off centre, as a real stick rests. It has to count as letting go, or the pad
        // would keep the stick and the held right key would not read as 1.
        case Do::PadStickRest: pad.stick({0.05f, 0}); break;
        }
        world.rt.run(1);
    }
    testing_support::GameWorld world;
    PointerRouter router;
    // The keyboard and the pad are declared after world, so they are destroyed while its runtime
    // still exists.
    KeyboardControls keys{world.rt};
    GamepadControls pad{world.rt};
};

}  // namespace

// Reads after the last step's frame, from outside the frame; that is enough here because the rows
// expect held states and no presses.
TEST_P(HandsTogether, KeepWhatTheOthersHold) {
    for (Do d : GetParam().steps) apply(d);
    expectReading(read(world.rt.input), GetParam().after, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Table, HandsTogether, ::testing::ValuesIn(kTogether),
                         [](const auto& info) { return std::string(info.param.name); });

// The app's event pump ends after the runtime it fed: its hands must not write to the ended
// input, and the next runtime starts with nothing held.
TEST(HandsEnding, KeysHeldWhenTheRuntimeEndsLeaveNothingBehind) {
    // Held by pointer so that the test can end the runtime at a chosen moment, before the controls
    // that feed it.
    auto rt = std::make_unique<Runtime>();
    {
        auto keys = std::make_unique<KeyboardControls>(*rt);
        keys->keyDown("left shift");
        keys->keyDown("d");
        EXPECT_TRUE(rt->input.buttonHeld("J"));
        // The order is the point: the runtime goes first, while the shift and D are still down,
        // and the keyboard controls are destroyed afterwards with their input already gone.
        rt.reset();
        keys.reset();
    }
    Runtime next;
    KeyboardControls keys(next);
    GamepadControls pad(next);
    // A press and release of each kind should return to neutral. A hold left over from the first
    // runtime would keep J held or the axis off zero after these releases.
    pad.buttonDown(PadButton::RightShoulder);
    pad.buttonUp(PadButton::RightShoulder);
    keys.keyDown("a");
    keys.keyUp("a");
    EXPECT_FALSE(next.input.buttonHeld("J"));
    EXPECT_EQ(next.input.axis("Joystick", "Horizontal"), 0);
}
