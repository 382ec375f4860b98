// The keyboard, pad and touch as a player meets them in a level: the hands used last name the
// controls (at level 1's start and in the pause panel), Esc, P and a pad's Start pause and
// resume, M leaves from the pause panel, and Ctrl+Q closes the game.
#include "engine/app/EventPump.h"
#include "engine/core/Send.h"
#include "engine/input/GamepadControls.h"
#include "engine/ui/Label.h"
#include "game/contract/Names.h"
#include "game/progress/DataAdminInGame.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Zero-initialised, so a test sets only the fields it needs; a key counts as unmodified unless
// `mod` says otherwise.
SDL_Event keyEvent(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

// Takes a point on a 1280 x 720 canvas with y up. SDL finger positions run from 0 to 1 with y
// down, hence the division and the flip: {640, 200} becomes x 0.5, y about 0.72.
SDL_Event fingerDown(Vec2 at) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 3;
    e.tfinger.x = at.x / 1280;
    e.tfinger.y = 1 - at.y / 720;
    return e;
}

SDL_Event padButtonDown(SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}

// A left stick moved sideways. Sint16 reaches 32767, so 30000 is a push of about 92% and 2000
// about 6%, the small offset of a stick at rest.
SDL_Event padAxis(Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = value;
    return e;
}

class Level : public ::testing::Test {
protected:
    void SetUp() override { world.open("Nivel01"); }
    // Hands over the whole list before running one frame, so events given together fall in the
    // same frame and their order decides which device was used last.
    void feed(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) pump.handle(world.rt, e);
        world.rt.run(1);
    }
    game::DataAdminInGame& datos() { return world.component<game::DataAdminInGame>("Usuario"); }
    std::string text(const std::string& path) { return world.component<Label>(path).text; }

    testing_support::MenuWorld world;
    // Must stay declared after `world`: members are built in declaration order, and the pump is
    // constructed from `world.rt`.
    EventPump pump{world.rt, nullptr};
};

struct DeviceCase {
    const char* name;
    std::vector<SDL_Event> events;
    InputDevice device;
    const char* firstLine;  // what the opening hint's first line then says
};

// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of
// DeviceCase; without it a failure would print the struct as raw bytes.
void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

class Devices : public Level, public ::testing::WithParamInterface<DeviceCase> {};

}  // namespace

TEST_P(Devices, TheHandsUsedLastAreTheOnesNamed) {
    feed({fingerDown({640, 200})});  // start from another kind than the one tried
    feed({padButtonDown(SDL_CONTROLLER_BUTTON_A)});
    // The lead-in ends on a pad, so the finger case switches away from it directly, while the pad
    // cases put a key first to make their own pad event a real change.
    feed(GetParam().events);
    EXPECT_EQ(world.rt.touchKit.lastDevice(), GetParam().device);
    EXPECT_EQ(text("Interfaz/AyudaInicial/Marco/Linea1"), GetParam().firstLine);
    // Pressed on the input directly, not fed through the pump as a key event, which would count as
    // using the keyboard and spoil the finger and pad cases.
    world.rt.input.pressKey("p");
    world.rt.run(2);
    ASSERT_TRUE(datos().pausado());
    EXPECT_EQ(text("Interfaz/PanelPausa/Controles"), GetParam().firstLine) << "the pause panel names the same";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Devices,
    ::testing::Values(
        DeviceCase{"key", {keyEvent(SDLK_w)}, InputDevice::Keys, "Mover: WASD o flechas   Correr: Mayús   Golpe: K   Especial: L"},
        DeviceCase{"finger", {padButtonDown(SDL_CONTROLLER_BUTTON_B), fingerDown({640, 200})}, InputDevice::Touch, "Mover: joystick   Correr: »   Golpe: puño   Especial: ★"},
        DeviceCase{"pad_button", {keyEvent(SDLK_a), padButtonDown(SDL_CONTROLLER_BUTTON_B)}, InputDevice::Pad, "Mover: stick izquierdo   Correr: R1   Golpe: A   Especial: B"},
        DeviceCase{"pad_stick_pushed", {keyEvent(SDLK_a), padAxis(30000)}, InputDevice::Pad, "Mover: stick izquierdo   Correr: R1   Golpe: A   Especial: B"},
        DeviceCase{"pad_stick_resting_changes_nothing", {keyEvent(SDLK_a), padAxis(2000)}, InputDevice::Keys, "Mover: WASD o flechas   Correr: Mayús   Golpe: K   Especial: L"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each pause key flips the same toggle the pause button does: once pauses, once more resumes.
TEST_F(Level, EscPAndThePadsStartPauseAndResume) {
    // Each round ends resumed, so the next key starts from running play. The second press also
    // shows that keys are still read while timeScale is 0.
    for (const char* key : {"escape", "p", kPadStartKey}) {
        world.rt.input.pressKey(key);
        world.rt.run(2);
        EXPECT_TRUE(datos().pausado()) << key;
        EXPECT_EQ(world.rt.time.timeScale, 0) << key;
        EXPECT_TRUE(world.object("Interfaz/PanelPausa").activeSelf()) << key;
        world.rt.input.pressKey(key);
        world.rt.run(2);
        EXPECT_FALSE(datos().pausado()) << key;
        EXPECT_EQ(world.rt.time.timeScale, 1) << key;
        EXPECT_FALSE(world.object("Interfaz/PanelPausa").activeSelf()) << key;
    }
}

TEST_F(Level, ThePadsStartButtonPressesThePauseKey) {
    feed({padButtonDown(SDL_CONTROLLER_BUTTON_START)});
    EXPECT_TRUE(world.rt.input.keyPressed(kPadStartKey));
    // The pump's event shows up as a pressed key after the feed's frame; the pause itself is
    // checked one frame later.
    world.rt.run(1);
    EXPECT_TRUE(datos().pausado());
}

TEST_F(Level, MLeavesForTheMenuOnlyFromThePausePanel) {
    world.rt.input.pressKey("m");
    world.rt.run(3);
    EXPECT_EQ(world.scene().name(), "Nivel01") << "M in play does nothing";
    world.rt.input.pressKey("escape");
    world.rt.run(2);
    world.rt.input.pressKey("m");
    world.rt.run(3);
    EXPECT_EQ(world.scene().name(), "Menu");
    // Pausing set timeScale to 0, so leaving from the panel has to restore it or the menu would
    // open frozen.
    EXPECT_EQ(world.rt.time.timeScale, 1) << "the clock runs again in the menu";
}

TEST_F(Level, APadsBLeavesForTheMenuFromThePausePanel) {
    feed({padButtonDown(SDL_CONTROLLER_BUTTON_B)});
    world.rt.run(2);
    EXPECT_EQ(world.scene().name(), "Nivel01") << "B in play is the special";
    feed({padButtonDown(SDL_CONTROLLER_BUTTON_START)});
    world.rt.run(1);
    ASSERT_TRUE(datos().pausado());
    feed({padButtonDown(SDL_CONTROLLER_BUTTON_B)});
    world.rt.run(3);
    EXPECT_EQ(world.scene().name(), "Menu");
}

// The death message is sent straight to the object, with no fight needed. The clock must stay at 0
// after each key: a pause toggle getting through would show up in it, in `pausado` or in the
// panel.
TEST_F(Level, TheGameOverPanelIgnoresThePauseKeys) {
    engine::sendByName(world.object("Usuario"), "PlayerMuerto");
    world.rt.run(1);
    ASSERT_TRUE(world.object("Interfaz/PanelFinDelJuego").activeSelf());
    for (const char* key : {"escape", "p", kPadStartKey, "m"}) {
        world.rt.input.pressKey(key);
        world.rt.run(2);
        EXPECT_FALSE(datos().pausado()) << key;
        EXPECT_FALSE(world.object("Interfaz/PanelPausa").activeSelf()) << key;
        EXPECT_EQ(world.rt.time.timeScale, 0) << key;
        EXPECT_EQ(world.scene().name(), "Nivel01") << key;
    }
}

// The opening hint goes after 14 s of play; time spent paused does not count.
TEST_F(Level, TheOpeningHintStaysForFourteenSecondsOfPlay) {
    GameObject& hint = world.object("Interfaz/AyudaInicial/Marco");
    EXPECT_TRUE(hint.activeSelf());
    world.runFor(10);
    world.rt.input.pressKey("escape");
    world.rt.run(1);
    // Frames run at 60 a second. If paused time counted, the hint would be at about 20 s here and
    // already gone.
    world.rt.run(600);  // ten paused seconds
    EXPECT_TRUE(hint.activeSelf());
    world.rt.input.pressKey("escape");
    world.rt.run(1);
    // Play time is now about 13.5 s, just short of 14; the further second below takes it to about
    // 14.5. The half-second margins absorb the single frames run around the key presses.
    world.runFor(3.5f);
    EXPECT_TRUE(hint.activeSelf());
    world.runFor(1);
    EXPECT_FALSE(hint.activeSelf());
}

TEST(CloseShortcut, CtrlOrCmdQClosesAndAPlainQDoesNot) {
    testing_support::MenuWorld world;
    world.open("Menu");
    struct Case {
        Uint16 mod;
        bool closes;
    };
    for (const Case c : {Case{KMOD_NONE, false}, Case{KMOD_LSHIFT, false}, Case{KMOD_LCTRL, true}, Case{KMOD_RCTRL, true},
                         Case{KMOD_LGUI, true}}) {
        // A new pump for each case, so that a close asked for by one shortcut cannot make the next
        // case pass.
        EventPump pump{world.rt, nullptr};
        pump.handle(world.rt, keyEvent(SDLK_q, c.mod));
        EXPECT_EQ(pump.closed(), c.closes) << c.mod;
    }
}
