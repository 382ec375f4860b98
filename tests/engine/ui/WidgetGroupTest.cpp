// A widget's place comes from its object's transform: moving or scaling a group's parent moves
// and scales its children, anchors pin a group to a corner or an edge of the canvas whatever
// the screen's shape, and the pointer finds the widgets where they are now.
#include "engine/core/Runtime.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/core/Canvas.h"
#include "engine/ui/PointerRouter.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct GroupCase {
    const char* name;
    int screenW, screenH;  // pixels
    const char* anchor;    // nullptr: the group has no anchor
    Vec2 groupAt;          // the group's local position
    float groupScale;
    Vec2 centre;  // where the child (local (100, 50), 200 × 80) must end up
    Vec2 size;
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

const std::vector<GroupCase> kGroups = {
    {"plain", 1280, 720, nullptr, {0, 0}, 1, {100, 50}, {200, 80}},
    {"moved", 1280, 720, nullptr, {300, 200}, 1, {400, 250}, {200, 80}},
    {"scaled", 1280, 720, nullptr, {300, 200}, 2, {500, 300}, {400, 160}},
    {"shrunk", 1280, 720, nullptr, {0, 0}, 0.5f, {50, 25}, {100, 40}},
    {"bottom_left", 1280, 720, "bottom-left", {200, 190}, 1, {300, 240}, {200, 80}},
    {"top_right", 1280, 720, "top-right", {-300, -100}, 1, {1080, 670}, {200, 80}},
    {"bottom_right_scaled", 1280, 720, "bottom-right", {-300, 100}, 1.5f, {1130, 175}, {300, 120}},
    {"centre", 1280, 720, "center", {0, 0}, 1, {740, 410}, {200, 80}},
    {"top_edge", 1280, 720, "top", {0, -100}, 1, {740, 670}, {200, 80}},
    // A wider phone: the canvas grows sideways (1280 × 720 fits 2400 × 1080 at 1.5 px a unit,
    // so it is 1600 units wide), and corner groups move out with its edges.
    {"wide_top_right", 2400, 1080, "top-right", {-300, -100}, 1, {1400, 670}, {200, 80}},
    {"wide_bottom_left", 2400, 1080, "bottom-left", {200, 190}, 1, {300, 240}, {200, 80}},
    {"wide_right_edge", 2400, 1080, "right", {-300, 0}, 1, {1400, 410}, {200, 80}},
    // A taller screen: the canvas grows upwards.
    {"tall_top_left", 1280, 960, "top-left", {200, -100}, 1, {300, 910}, {200, 80}},
};

class WidgetGroups : public ::testing::TestWithParam<GroupCase> {
protected:
    Runtime rt;
};

}  // namespace

TEST_P(WidgetGroups, ChildrenFollowTheirGroup) {
    const GroupCase& c = GetParam();
    rt.canvas.setScreen(c.screenW, c.screenH);
    GameObject& group = rt.scene().createObject("Grupo");
    if (c.anchor) group.addComponent<Anchor>()->point = c.anchor;
    GameObject& child = rt.scene().createObject("Boton", &group.transform());
    child.transform().setLocalPosition({100, 50, 0});
    auto* button = child.addComponent<Button>();
    button->size = {200, 80, 0};
    rt.run(1);

    // Laid out first, then the group moves: the child goes with it.
    group.transform().setLocalPosition({c.groupAt.x, c.groupAt.y, 0});
    group.transform().setLocalScale(Vec3{c.groupScale});
    const CanvasRect r = button->rect();
    EXPECT_NEAR(r.centre.x, c.centre.x, 1e-3f);
    EXPECT_NEAR(r.centre.y, c.centre.y, 1e-3f);
    EXPECT_NEAR(r.size.x, c.size.x, 1e-3f);
    EXPECT_NEAR(r.size.y, c.size.y, 1e-3f);

    // The pointer finds it there: inside its corners, not just outside them.
    const Vec2 half = c.size * 0.5f;
    EXPECT_EQ(PointerRouter::hit(rt.scene(), c.centre + half * 0.95f), &child);
    EXPECT_EQ(PointerRouter::hit(rt.scene(), c.centre - half * 0.95f), &child);
    EXPECT_EQ(PointerRouter::hit(rt.scene(), c.centre + Vec2{half.x * 1.05f, 0}), nullptr);
    EXPECT_EQ(PointerRouter::hit(rt.scene(), c.centre - Vec2{0, half.y * 1.05f}), nullptr);

    PointerRouter router;
    router.down(rt.scene(), 0, c.centre);
    router.up(rt.scene(), 0, c.centre);
    EXPECT_EQ(button->clickCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, WidgetGroups, ::testing::ValuesIn(kGroups),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WidgetGroupsShowAndHide, AHiddenGroupHidesItsChildrenFromThePointer) {
    Runtime rt;
    GameObject& group = rt.scene().createObject("Grupo");
    GameObject& child = rt.scene().createObject("Boton", &group.transform());
    child.addComponent<Button>()->size = {200, 80, 0};
    child.transform().setLocalPosition({640, 360, 0});
    EXPECT_EQ(PointerRouter::hit(rt.scene(), {640, 360}), &child);
    group.setActive(false);
    EXPECT_EQ(PointerRouter::hit(rt.scene(), {640, 360}), nullptr);
    group.setActive(true);
    EXPECT_EQ(PointerRouter::hit(rt.scene(), {640, 360}), &child);
}
