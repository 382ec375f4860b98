// The shipped touch kit in the hand: its buttons keep one size in points (1/160 inch) on any
// screen, portrait or landscape, never below a thumb's 44 and larger for the punch; the
// floating stick comes to where the thumb lands in the left part of the screen and its knob
// follows within the ring; the layout editor still moves and scales both groups.
#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"
#include "engine/core/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Touches go straight into the fixture's own router, and each one is followed by a frame so that
// the stick and the input axes have caught up before a test reads them.
class TouchKitSizing : public ::testing::Test {
protected:
    // A failed load here keeps the test body from running, so the lookups by name can count on the
    // scene.
    void SetUp() override { ASSERT_TRUE(world.rt.loadSceneNow("Calle")); }
    // The name must exist in "Calle" and carry a W, since both results are dereferenced without a
    // check.
    template <class W>
    W& widget(const char* name) { return *world.scene().find(name)->getComponent<W>(); }
    float points(const char* button) { return widget<TouchButton>(button).diameterPoints(); }
    // down, drag and up all use pointer 0, so together they are one finger and must come in that
    // order.
    void down(Vec2 at) { router.down(world.scene(), 0, at), world.rt.run(1); }
    void drag(Vec2 at) { router.move(world.scene(), 0, at), world.rt.run(1); }
    void up(Vec2 at) { router.up(world.scene(), 0, at), world.rt.run(1); }
    testing_support::GameWorld world;
    PointerRouter router;
};

struct Display {
    const char* what;
    int w, h;
    float dpi;  // 0: a desktop window standing for a phone
};

// Only landscape sizes are listed; the test turns each one by swapping width and height.
const Display kDisplays[] = {
    {"desktop 1280x720", 1280, 720, 0},
    {"desktop 1920x1080", 1920, 1080, 0},
    {"small window", 640, 360, 0},
    {"phone 2340x1080 @ 400", 2340, 1080, 400},
    {"phone 1600x720 @ 270", 1600, 720, 270},
    {"tablet 2732x2048 @ 264", 2732, 2048, 264},
};

}  // namespace

TEST_F(TouchKitSizing, ButtonsKeepTheirSizeInPointsInPortraitAndLandscape) {
    for (const Display& d : kDisplays) {
        SCOPED_TRACE(d.what);
        world.rt.canvas.setDensity(d.dpi);
        world.rt.canvas.setScreen(d.w, d.h);
        // The landscape sizes are kept to compare with the same display turned.
        const float k = points("BotonK"), j = points("BotonJ"), l = points("BotonL");
        EXPECT_GE(j, TouchButton::kMinPoints);
        EXPECT_GE(l, TouchButton::kMinPoints);
        EXPECT_GT(k, j) << "the punch is the biggest";
        EXPECT_GT(k, l);
        EXPECT_LE(k, 120) << "and still a button, not half the screen";
        // The density stays as it was, so a point is still the same length and the sizes must not
        // change.
        world.rt.canvas.setScreen(d.h, d.w);  // the phone turned
        EXPECT_NEAR(points("BotonK"), k, 1e-3f);
        EXPECT_NEAR(points("BotonJ"), j, 1e-3f);
        EXPECT_NEAR(points("BotonL"), l, 1e-3f);
    }
}

TEST_F(TouchKitSizing, AtTheReferenceThePhysicalGroupsAreWhereTheLayoutPutsThem) {
    world.rt.canvas.setScreen(1280, 720);
    EXPECT_NEAR(world.rt.canvas.physicalFactor(), 1, 1e-5f);
    // With a factor of 1 the layout's own units apply: a radius of 78 gives a diameter of 156,
    // which is then converted to points.
    EXPECT_NEAR(points("BotonK"), 2 * 78 / Canvas::kReferenceUnitsPerPoint, 1e-2f);
}

TEST_F(TouchKitSizing, TheLayoutEditorStillMovesAndScalesBothGroups) {
    world.rt.canvas.setScreen(720, 1280);
    Transform& botones = world.scene().find("ControlesBotones")->transform();
    Transform& stick = world.scene().find("ControlesJoystick")->transform();
    const Vec2 k0 = widget<TouchButton>("BotonK").rect().centre;
    const Vec2 s0 = widget<TouchJoystick>("Joystick").rect().centre;
    const float big = points("BotonK");
    botones.setPosition(botones.position() + Vec3{-40, 30, 0});
    stick.setPosition(stick.position() + Vec3{25, 10, 0});
    // The groups are moved in layout units, while the widgets' centres are in canvas units, so the
    // expected shift is multiplied by this factor. With a factor of 1.5, {-40, 30} would become
    // {-60, 45}.
    const float hand = world.rt.canvas.physicalFactor();
    EXPECT_NEAR(glm::distance(widget<TouchButton>("BotonK").rect().centre, k0 + Vec2{-40, 30} * hand), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(widget<TouchJoystick>("Joystick").rect().centre, s0 + Vec2{25, 10} * hand), 0, 1e-3f);
    botones.setLocalScale({1.2f, 1.2f, 1});
    EXPECT_NEAR(points("BotonK"), big * 1.2f, 1e-2f);
    // This replaces the 1.2 and does not multiply it. At 0.3 the plain size would fall below the
    // minimum, so the result must be exactly the minimum.
    botones.setLocalScale({0.3f, 0.3f, 1});
    EXPECT_NEAR(points("BotonJ"), TouchButton::kMinPoints, 1e-3f) << "never smaller than a thumb";
}

TEST_F(TouchKitSizing, TheFloatingStickAppearsUnderTheThumbAndItsKnobStaysInTheRing) {
    world.rt.canvas.setScreen(1280, 720);
    auto& stick = widget<TouchJoystick>("Joystick");
    ASSERT_TRUE(stick.floating);
    const Vec2 rest = stick.centre();
    // The ring's radius on the canvas, with the group's scale included; the drags and expected
    // centres below are measured in it.
    const float ring = stick.radius * stick.rect().scale.x;
    struct Row {
        const char* what;
        Vec2 at;
        // Where the ring's centre must end up, which differs from the touch when the ring has to
        // be kept inside its limits.
        Vec2 origin;
    };
    const Vec2 canvas = world.rt.canvas.size();
    // At {5, 5} the ring would hang off two edges, so its centre moves to one radius from each.
    // The high touch is lowered until the centre is half a radius under the top of the stick's
    // region, which is given as a share of the canvas height.
    const Row rows[] = {
        {"in the open", {400, 300}, {400, 300}},
        {"at the very corner: the ring kept on the screen", {5, 5}, {ring, ring}},
        {"high in the left part: kept below the HUD", {300, canvas.y * 0.69f}, {300, canvas.y * stick.region.y - ring * 0.5f}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        down(r.at);
        ASSERT_TRUE(stick.held());
        EXPECT_NEAR(glm::distance(stick.centre(), r.origin), 0, 1e-3f);
        // The knob is measured in ring radii: half a radius to the right reads 0.5, and the three
        // radii below are cut to 1.
        drag(stick.centre() + Vec2{ring * 0.5f, 0});
        EXPECT_NEAR(stick.knob().x, 0.5f, 1e-4f);
        drag(stick.centre() + Vec2{ring * 3, 0});
        EXPECT_NEAR(glm::length(stick.knob()), 1, 1e-4f) << "the knob stops at the ring";
        EXPECT_NEAR(glm::distance(stick.centre(), r.origin), 0, 1e-3f) << "the ring stays where the thumb landed";
        EXPECT_FLOAT_EQ(world.rt.input.axis("Joystick", "Horizontal"), 1);
        up(stick.centre());
        // Compared exactly: the resting place must not drift from one touch to the next.
        EXPECT_EQ(stick.centre(), rest) << "back where the layout put it";
        EXPECT_FLOAT_EQ(world.rt.input.axis("Joystick", "Horizontal"), 0);
    }
    // The height of 200 lies between those accepted above, so only the horizontal place can be the
    // reason for refusing it.
    down({canvas.x * 0.6f, 200});  // the right part belongs to the buttons
    EXPECT_FALSE(stick.held());
}
