// The layout editor as a player meets it: however far the six sliders go, on a landscape or an
// upright screen, the stick and the buttons stay whole on the screen, apart from each other and
// off the sliders and the editor's buttons; what Guardar stores is what a level then shows,
// still whole and apart (a group too big for the room left is kept smaller); and a stored layout that is off the screen comes back when a level reads it.
#include "engine/core/Canvas.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/Slider.h"
#include "game/progress/DataControles.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

struct Screen {
    int w, h;
};
const Screen kScreens[] = {{1280, 720}, {1920, 1080}, {720, 1280}, {1080, 2400}, {320, 480}};

struct Pushed {
    const char* what;
    float joyX, joyY, joyScale, btnsX, btnsY, btnsScale;
};
// Slider values at the ends of their ranges (the scene's sliders clamp to them).
const Pushed kPushes[] = {
    {"everything to its largest", 560, 420, 1.6f, -80, 420, 1.6f},
    {"everything to its smallest", 80, 90, 0.6f, -560, 90, 0.6f},
    {"the stick up into the editor, the buttons left onto it", 560, 420, 1.6f, -560, 90, 1.6f},
    {"both groups big and to the same middle", 560, 300, 1.6f, -560, 300, 1.6f},
};

std::string named(const Screen& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

bool apart(const CanvasRect& a, const CanvasRect& b) {
    const Vec2 gap = glm::abs(a.centre - b.centre) - (a.size + b.size) * 0.5f;
    return gap.x >= -0.01f || gap.y >= -0.01f;
}

class ControlLayoutKept : public ::testing::Test {
protected:
    Transform& group(const char* name) { return world.object(std::string("Interfaz/") + name).transform(); }
    // Both groups whole on the canvas, apart, and off every other control of the scene.
    void expectWholeAndApart(const std::string& where) {
        SCOPED_TRACE(where);
        Transform& joy = group("ControlesJoystick");
        Transform& btns = group("ControlesBotones");
        const auto joyBox = groupBox(joy), btnsBox = groupBox(btns);
        ASSERT_TRUE(joyBox && btnsBox);
        const Vec2 canvas = world.rt.canvas.size();
        for (const CanvasRect* box : {&*joyBox, &*btnsBox}) {
            EXPECT_EQ(insideShift(*box, canvas), Vec2{0}) << "a group hangs off the screen";
            for (const CanvasRect& other : pressableBoxesOutside(world.scene(), {&joy, &btns}))
                EXPECT_TRUE(apart(*box, other)) << "a group covers another control";
        }
        EXPECT_TRUE(apart(*joyBox, *btnsBox)) << "the stick and the buttons overlap";
    }
    void slide(const char* slider, float v) { world.component<Slider>(std::string("Interfaz/Editor/") + slider).setValue(v); }
    testing_support::MenuWorld world;
};

}  // namespace

TEST_F(ControlLayoutKept, SlidersPushedToTheirEndsKeepTheControlsWholeAndApartAndSoDoesTheLevel) {
    for (const Screen& s : kScreens)
        for (const Pushed& p : kPushes) {
            const std::string where = named(s) + ", " + p.what;
            world.open("Ajustes");
            world.rt.canvas.setScreen(s.w, s.h);
            world.rt.run(2);
            world.tap("Interfaz/Editor/Mover");
            slide("JoyX", p.joyX), slide("JoyY", p.joyY), slide("JoyScale", p.joyScale);
            slide("BtnsX", p.btnsX), slide("BtnsY", p.btnsY), slide("BtnsScale", p.btnsScale);
            world.rt.run(2);
            expectWholeAndApart("editing, " + where);
            world.tap("Interfaz/Editor/Guardar");
            const auto stored = game::fetch<game::DataControles>(game::controlLayoutFile(world.rt.dataFolder));
            ASSERT_TRUE(stored);
            // Where the screen has no room for the size chosen, the group is kept smaller.
            EXPECT_LE(stored->BotonesScale, p.btnsScale + 1e-4f);
            EXPECT_LE(stored->JoystickScale, p.joyScale + 1e-4f);
            EXPECT_GT(stored->BotonesScale, 0.2f);
            world.open("Nivel01");
            world.rt.run(2);
            expectWholeAndApart("in the level, " + where);
        }
}

TEST_F(ControlLayoutKept, AStoredLayoutOffTheScreenComesBackWhenALevelReadsIt) {
    const game::DataControles bad[] = {
        {-4000, 9000, 0, 1.6f, 5000, -3000, 0, 1.6f},
        {2000, 150, 0, 1, -2000, 150, 0, 1},      // each group in the other's corner
        {640, 360, 0, 1.6f, -640, 360, 0, 1.6f},  // both on the same middle
    };
    for (const Screen& s : kScreens)
        for (const game::DataControles& d : bad) {
            game::store(d, game::controlLayoutFile(world.rt.dataFolder));
            world.rt.canvas.setScreen(s.w, s.h);
            world.open("Nivel01");
            world.rt.run(2);
            expectWholeAndApart(named(s) + ", stored x " + std::to_string(d.JoystickPosX));
        }
}

TEST_F(ControlLayoutKept, TurningThePhoneKeepsTheLevelsControlsWholeAndApart) {
    game::store(game::DataControles{560, 420, 0, 1.6f, -80, 420, 0, 1.6f}, game::controlLayoutFile(world.rt.dataFolder));
    world.open("Nivel01");
    for (const Screen& s : {Screen{1280, 720}, Screen{720, 1280}, Screen{320, 480}, Screen{2400, 1080}}) {
        world.rt.canvas.setScreen(s.w, s.h);
        world.rt.run(3);
        expectWholeAndApart("turned to " + named(s));
    }
}
