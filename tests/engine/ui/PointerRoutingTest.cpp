// Pointer routing: which object hears enter, exit, down, drag, up and click, for the mouse and
// for several fingers at once, with overlapping, hidden and pointer-transparent widgets.
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Each table row sends a list of pointer steps to one router over a small fixed scene, and the
// callbacks the widgets get land in one list of "object.event" strings that must equal the row's.
// Journal components reach that list through this pointer, which SetUp aims at the running
// fixture's own vector, so it has to be set before a step is sent. Sharing one list between the
// widgets is what lets a row check the order of events across them. A frame runs after each step.
std::vector<std::string>* journal = nullptr;

// Sits beside a widget and writes down every pointer callback its object receives.
struct Journal : Component {
    void note(const char* what) { journal->push_back(gameObject().name + "." + what); }
    void onPointerEnter(const PointerEvent&) override { note("enter"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerDrag(const PointerEvent&) override { note("drag"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
};

// Move serves both hovering and dragging. Which one it is depends on whether that pointer went
// down earlier in the row.
enum class Act {
    Down,
    Move,
    Up
};
struct Step {
    Act act;
    int pointer;
    Vec2 at;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> heard;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case. A
// failing row is then printed by its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr int M = PointerRouter::kMouse;
// Izquierda spans x 200..400, Derecha 500..700, Encima 550..750 (drawn over Derecha), all at
// y 310..410; Oculto is hidden at (300, 600); the full-screen Fondo takes no pointers.
const Vec2 kIzquierda{300, 360}, kDerecha{520, 360}, kSolape{600, 360}, kNada{1000, 100}, kOculto{300, 600};

// A move while pressed gives the drag to the pressed widget first, then the exit and enter for
// what lies under the pointer. The up goes to the pressed widget wherever the pointer is, and a
// click follows only if the release is over that widget. A finger's list ends with an exit because
// lifting it ends its hover, while the mouse stays entered after its click.
const std::vector<Case> kCases = {
    {"mouse over and off", {{Act::Move, M, kIzquierda}, {Act::Move, M, kNada}}, {"Izquierda.enter", "Izquierda.exit"}},
    {"mouse from one to the next",
     {{Act::Move, M, kIzquierda}, {Act::Move, M, kDerecha}},
     {"Izquierda.enter", "Izquierda.exit", "Derecha.enter"}},
    {"mouse moving inside stays entered", {{Act::Move, M, kIzquierda}, {Act::Move, M, kIzquierda + Vec2{40, 20}}}, {"Izquierda.enter"}},
    {"overlap goes to the one on top", {{Act::Move, M, kSolape}}, {"Encima.enter"}},
    {"mouse click", {{Act::Move, M, kIzquierda}, {Act::Down, M, kIzquierda}, {Act::Up, M, kIzquierda}}, {"Izquierda.enter", "Izquierda.down", "Izquierda.up", "Izquierda.click"}},
    {"finger tap enters and leaves",
     {{Act::Down, 0, kIzquierda}, {Act::Up, 0, kIzquierda}},
     {"Izquierda.enter", "Izquierda.down", "Izquierda.up", "Izquierda.click", "Izquierda.exit"}},
    {"finger slid off: up to the pressed one, no click",
     {{Act::Down, 0, kIzquierda}, {Act::Move, 0, kDerecha}, {Act::Up, 0, kDerecha}},
     {"Izquierda.enter", "Izquierda.down", "Izquierda.drag", "Izquierda.exit", "Derecha.enter", "Izquierda.up",
      "Derecha.exit"}},
    {"finger slid off and back still clicks",
     {{Act::Down, 0, kIzquierda}, {Act::Move, 0, kNada}, {Act::Move, 0, kIzquierda}, {Act::Up, 0, kIzquierda}},
     {"Izquierda.enter", "Izquierda.down", "Izquierda.drag", "Izquierda.exit", "Izquierda.drag", "Izquierda.enter",
      "Izquierda.up", "Izquierda.click", "Izquierda.exit"}},
    {"two fingers at once",
     {{Act::Down, 0, kIzquierda}, {Act::Down, 1, kDerecha}, {Act::Up, 0, kIzquierda}, {Act::Up, 1, kDerecha}},
     {"Izquierda.enter", "Izquierda.down", "Derecha.enter", "Derecha.down", "Izquierda.up", "Izquierda.click",
      "Izquierda.exit", "Derecha.up", "Derecha.click", "Derecha.exit"}},
    {"a hidden widget hears nothing", {{Act::Down, 0, kOculto}, {Act::Up, 0, kOculto}}, {}},
    {"empty canvas hears nothing", {{Act::Move, M, kNada}, {Act::Down, 0, kNada}, {Act::Up, 0, kNada}}, {}},
};

class PointerRouting : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { journal = &heard; }

    GameObject& button(const char* name, Vec2 at) {
        GameObject& o = rt.scene().createObject(name);
        o.transform().setLocalPosition({at.x, at.y, 0});
        o.addComponent<Button>()->size = {200, 100, 0};
        o.addComponent<Journal>();
        return o;
    }

    Runtime rt;
    PointerRouter router;
    std::vector<std::string> heard;
};

}  // namespace

TEST_P(PointerRouting, EventsReachTheRightObject) {
    GameObject& fondo = rt.scene().createObject("Fondo");
    fondo.addComponent<Panel>()->fullScreen = true;
    // The background keeps a journal too, so an event it took would show up as an extra "Fondo."
    // entry and fail the row.
    fondo.addComponent<Journal>();
    button("Izquierda", {300, 360});
    button("Derecha", {600, 360});
    // Created after Derecha, with nothing else here setting an order, it is the one on top where
    // the two overlap, x 550 to 700.
    button("Encima", {650, 360});
    button("Oculto", {300, 600}).setActive(false);
    rt.time.timeScale = 0;  // pointers answer while the game is paused
    rt.run(1);

    for (const Step& s : GetParam().steps) {
        if (s.act == Act::Down) router.down(rt.scene(), s.pointer, s.at);
        else if (s.act == Act::Move) router.move(rt.scene(), s.pointer, s.at);
        else router.up(rt.scene(), s.pointer, s.at);
        rt.run(1);
    }
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Table, PointerRouting, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    // GoogleTest takes only letters, digits and underscores in a test name, so "mouse click"
    // becomes "mouse_click". Two names that differ only in punctuation would collide.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});
