// SDL's events into the engine, as the window delivers them: focus and the app going to the
// background reach Component::onApplicationPause once per change; keys, fingers and a pad land
// on the touch kit's names; a pad in use hides the touch controls and a touch brings them back.
#include "engine/app/EventPump.h"
#include "engine/input/TouchButton.h"
#include "engine/core/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps the calls in order instead of just the last value, so a repeated or missing callback makes
// the vector differ from the expected one.
struct PauseListener : Component {
    std::vector<bool> heard;
    void onApplicationPause(bool paused) override { heard.push_back(paused); }
};

// SDL puts the kind of window event in window.event, below the shared type SDL_WINDOWEVENT. The
// e{} here and in the helpers below zeroes the fields that are not set.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Sets the key code alone; the scancode, modifiers and repeat count stay zero, so each event reads
// as a first press or a release.
SDL_Event keyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event fingerEvent(Uint32 type, SDL_FingerID id, Vec2 canvasPoint) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // Normalised window coordinates, y down, on a 1280 × 720 window.
    e.tfinger.x = canvasPoint.x / 1280;
    // The canvas has y up and SDL has y down, hence the flip: a canvas y of 180 gives 1 - 0.25 =
    // 0.75, three quarters of the way down the window.
    e.tfinger.y = 1 - canvasPoint.y / 720;
    return e;
}

SDL_Event padButton(Uint32 type, SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}

// The value spans the whole Sint16 range, -32768 to 32767. SDL counts a stick pushed down as
// positive, so -32768 on LEFTY means fully up.
SDL_Event padAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

class Events : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, which would otherwise use the
        // null listener pointers.
        ASSERT_TRUE(world.rt.loadSceneNow("Calle"));
        GameObject& o = world.scene().createObject("Oyente");
        shown = o.addComponent<PauseListener>();
        GameObject& h = world.scene().createObject("Oculto");
        hidden = h.addComponent<PauseListener>();
        // Switched off before the frame below runs, so this listener is already inactive when the
        // first event arrives.
        h.setActive(false);
        world.rt.run(1);
    }
    // The events of one call are handled before its single frame, so a key down and up passed
    // together fall within the same frame. Use separate calls to put a frame between them. The
    // tests read "pressed" after this returns, and that reading lasts until the next call runs
    // another frame.
    void feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) pump.handle(world.rt, e);
        world.rt.run(1);
    }
    // Follows wherever the scene lays the button out. The name must belong to an object with a
    // TouchButton, since neither lookup is checked for null.
    Vec2 centreOf(const char* name) { return world.scene().find(name)->getComponent<TouchButton>()->rect().centre; }

    testing_support::GameWorld world;
    // Declared after world because it takes world.rt: members are built in order and destroyed in
    // reverse, so the pump goes before the runtime.
    EventPump pump{world.rt, nullptr};
    PauseListener* shown = nullptr;
    PauseListener* hidden = nullptr;
};

// One row: the events, fed one per frame, and the complete list of callbacks they should cause. An
// empty list means no callback at all.
struct PauseCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<bool> heard;
};

// gtest finds this by argument lookup and prints the row's name when a test fails, instead of the
// struct's raw bytes.
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because Events already derives from Test; TestWithParam would bring in a
// second Test base.
class Pausing : public Events, public ::testing::WithParamInterface<PauseCase> {};

const SDL_Event kFocusLost = windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
const SDL_Event kFocusGained = windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
const SDL_Event kToBackground = appEvent(SDL_APP_WILLENTERBACKGROUND);
const SDL_Event kToForeground = appEvent(SDL_APP_DIDENTERFOREGROUND);

}  // namespace

// Each event gets its own frame, so two opposite changes cannot cancel out before the listener
// hears them.
TEST_P(Pausing, ReachesOnApplicationPauseOncePerChange) {
    for (const SDL_Event& e : GetParam().events) feed({e});
    EXPECT_EQ(shown->heard, GetParam().heard);
    EXPECT_TRUE(hidden->heard.empty()) << "hidden objects get no callbacks";
}

// The rows pin one rule: the app is paused while it is unfocused or in the background, and a
// callback comes when that combined state flips. In focus_back_while_in_background, losing focus
// gives true, going to the background changes nothing, regaining focus still leaves it in the
// background, and the foreground event gives false. The names become gtest test names, so they
// must be unique and use just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Pausing,
    ::testing::Values(PauseCase{"focus_lost_and_back", {kFocusLost, kFocusGained}, {true, false}},
                      PauseCase{"background_and_back", {kToBackground, kToForeground}, {true, false}},
                      PauseCase{"twice_lost_is_one_change", {kFocusLost, kFocusLost, kFocusGained}, {true, false}},
                      PauseCase{"focus_back_while_in_background", {kFocusLost, kToBackground, kFocusGained, kToForeground}, {true, false}},
                      PauseCase{"foreground_while_unfocused", {kToBackground, kFocusLost, kToForeground, kFocusGained}, {true, false}},
                      PauseCase{"gaining_focus_first_is_nothing", {kFocusGained}, {}},
                      PauseCase{"resizing_is_nothing", {windowEvent(SDL_WINDOWEVENT_MOVED)}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// No key-up is fed for either key, so the release has to come from the focus loss itself. The
// first checks prove that something was held beforehand.
TEST_F(Events, LosingFocusLetsGoOfTheKeys) {
    feed({keyEvent(SDL_KEYDOWN, SDLK_d), keyEvent(SDL_KEYDOWN, SDLK_LSHIFT)});
    EXPECT_FLOAT_EQ(world.rt.input.axis("Joystick", "Horizontal"), 1);
    EXPECT_TRUE(world.rt.input.buttonHeld("J"));
    feed({kFocusLost});
    EXPECT_FLOAT_EQ(world.rt.input.axis("Joystick", "Horizontal"), 0);
    EXPECT_FALSE(world.rt.input.buttonHeld("J"));
}

// SDL key codes and fingers, through the pump, read as the touch kit's names.
struct EventReadingCase {
    const char* name;
    std::vector<SDL_Event> events;
    // Both run from -1 to 1, with right and up positive.
    float horizontal, vertical;
    // run is a held state; attack and special are presses seen in the latest frame.
    bool run, attack, special;
};

void PrintTo(const EventReadingCase& c, std::ostream* os) { *os << c.name; }

class EventReadings : public Events, public ::testing::WithParamInterface<EventReadingCase> {
protected:
    // A press may arrive as the touch kit's button or as the plain key, depending on the device,
    // and either counts.
    bool attack() const { return world.rt.input.buttonPressed("K") || world.rt.input.keyPressed("k"); }
    bool special() const { return world.rt.input.buttonPressed("L") || world.rt.input.keyPressed("l"); }
};

// The whole row goes in as one batch before one frame, so key_k_tapped checks that a press
// survives its own release until the frame reads it.
TEST_P(EventReadings, LandOnTheTouchKitNames) {
    const EventReadingCase& c = GetParam();
    feed(c.events);
    EXPECT_NEAR(world.rt.input.axis("Joystick", "Horizontal"), c.horizontal, 1e-4f);
    EXPECT_NEAR(world.rt.input.axis("Joystick", "Vertical"), c.vertical, 1e-4f);
    EXPECT_EQ(world.rt.input.buttonHeld("J"), c.run);
    EXPECT_EQ(attack(), c.attack);
    EXPECT_EQ(special(), c.special);
}

// Two perpendicular keys give a unit-length direction, so W and A read as -1/√2 and 1/√2, about
// 0.7071 each, not 1 and 1. A stick value of 3000 is about 0.09 of full travel and has to read as
// zero, while -32768 has to read as exactly full deflection.
INSTANTIATE_TEST_SUITE_P(
    Table, EventReadings,
    ::testing::Values(
        EventReadingCase{"key_d", {keyEvent(SDL_KEYDOWN, SDLK_d)}, 1, 0, false, false, false},
        EventReadingCase{"arrow_up_right_shift", {keyEvent(SDL_KEYDOWN, SDLK_UP), keyEvent(SDL_KEYDOWN, SDLK_RSHIFT)}, 0, 1, true, false, false},
        EventReadingCase{"keys_w_a", {keyEvent(SDL_KEYDOWN, SDLK_w), keyEvent(SDL_KEYDOWN, SDLK_a)}, -0.7071068f, 0.7071068f, false, false, false},
        EventReadingCase{"opposite_keys_cancel", {keyEvent(SDL_KEYDOWN, SDLK_a), keyEvent(SDL_KEYDOWN, SDLK_d)}, 0, 0, false, false, false},
        EventReadingCase{"key_released", {keyEvent(SDL_KEYDOWN, SDLK_s), keyEvent(SDL_KEYUP, SDLK_s)}, 0, 0, false, false, false},
        EventReadingCase{"key_k_tapped", {keyEvent(SDL_KEYDOWN, SDLK_k), keyEvent(SDL_KEYUP, SDLK_k)}, 0, 0, false, true, false},
        EventReadingCase{"key_l", {keyEvent(SDL_KEYDOWN, SDLK_l)}, 0, 0, false, false, true},
        EventReadingCase{"pad_stick_left", {padAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768)}, -1, 0, false, false, false},
        EventReadingCase{"pad_stick_up", {padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768)}, 0, 1, false, false, false},
        EventReadingCase{"pad_stick_resting", {padAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000)}, 0, 0, false, false, false},
        EventReadingCase{"pad_a_b_shoulder",
                         {padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B),
                          padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)},
                         0,
                         0,
                         true,
                         true,
                         true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each finger-up carries the id of its own finger-down, which is how lifting 41 ends the touch on
// K while 77 goes on holding J.
TEST_F(Events, FingersDriveTheTouchKit) {
    feed({fingerEvent(SDL_FINGERDOWN, 41, centreOf("BotonK")), fingerEvent(SDL_FINGERDOWN, 77, centreOf("BotonJ"))});
    EXPECT_TRUE(world.rt.input.buttonPressed("K"));
    EXPECT_TRUE(world.rt.input.buttonHeld("J"));
    feed({fingerEvent(SDL_FINGERUP, 41, centreOf("BotonK"))});
    EXPECT_FALSE(world.rt.input.buttonPressed("K"));
    EXPECT_TRUE(world.rt.input.buttonHeld("J")) << "the other finger still holds J";
    feed({fingerEvent(SDL_FINGERUP, 77, centreOf("BotonJ"))});
    EXPECT_FALSE(world.rt.input.buttonHeld("J"));
}

TEST_F(Events, APadInUseHidesTheTouchControlsAndATouchBringsThemBack) {
    const Vec2 k = centreOf("BotonK");
    // Shows that a touch here does land on something while the controls are visible; without it,
    // the null result further down would prove nothing.
    ASSERT_NE(PointerRouter::hit(world.scene(), k), nullptr);
    // About 0.06 of full travel, so an axis event alone does not count as use; the 30000 further
    // down is about 0.92 and does.
    feed({padAxis(SDL_CONTROLLER_AXIS_LEFTX, 2000)});
    EXPECT_TRUE(world.rt.touchKit.shown()) << "a stick at rest is not in use";
    feed({padButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)});
    EXPECT_FALSE(world.rt.touchKit.shown());
    EXPECT_EQ(PointerRouter::hit(world.scene(), k), nullptr) << "hidden controls take no touches";
    feed({fingerEvent(SDL_FINGERDOWN, 5, {640, 360}), fingerEvent(SDL_FINGERUP, 5, {640, 360})});
    EXPECT_TRUE(world.rt.touchKit.shown());
    feed({padAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000)});
    EXPECT_FALSE(world.rt.touchKit.shown()) << "a pushed stick is in use";
    // The controls must be back before this same touch is routed, or it would find nothing under
    // it and the press on K would be lost.
    feed({fingerEvent(SDL_FINGERDOWN, 6, k)});
    EXPECT_TRUE(world.rt.touchKit.shown());
    EXPECT_TRUE(world.rt.input.buttonPressed("K")) << "the touch that brings them back also presses";
}

// The check before the event rules out a pump that starts out closed. feed still runs its frame
// after the quit event, so closing is something the pump reports and its caller acts on.
TEST_F(Events, ClosingTheWindowEndsTheRun) {
    EXPECT_FALSE(pump.closed());
    feed({appEvent(SDL_QUIT)});
    EXPECT_TRUE(pump.closed());
}
