// A layout with an upright form: an anchor's group hangs from its portrait point while the
// screen is taller than wide, an object takes its upright pose (only what the scene gives),
// and both come back when the screen turns back; groups that fit the screen are drawn as
// large as the reference layout of the orientation allows, whole.
#include "engine/core/Canvas.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/PortraitPose.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class OrientationLayout : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& group = rt.scene().createObject("Grupo");
        anchor = group.addComponent<Anchor>();
        anchor->point = "right";
        anchor->portraitPoint = "bottom";
        anchor->physical = true;
        anchor->fit = true;
        GameObject& child = rt.scene().createObject("Boton", &group.transform());
        child.transform().setLocalPosition({-200, 40, 0});
        child.transform().setLocalScale({1.5f, 1.5f, 1});
        pose = child.addComponent<PortraitPose>();
        pose->position = {0, 300, 0};
        button = child.addComponent<Button>();
        button->size = {200, 80, 0};
    }
    void turn(int w, int h) {
        rt.canvas.setScreen(w, h);
        rt.run(1);
    }
    Runtime rt;
    Anchor* anchor = nullptr;
    PortraitPose* pose = nullptr;
    Button* button = nullptr;
};

}  // namespace

TEST_F(OrientationLayout, UprightTheGroupHangsFromItsPortraitPointAndTheObjectTakesItsPose) {
    struct Case {
        const char* what;
        int w, h;
        Vec2 centre;  // in reference units of the orientation: canvas ÷ fit factor
        float scale;
    };
    const Case cases[] = {
        {"landscape", 1280, 720, {1280 - 200, 360 + 40}, 1.5f},
        {"upright", 720, 1280, {360, 300}, 1.5f},
        {"landscape again", 1920, 1080, {1280 - 200, 360 + 40}, 1.5f},
        {"a squarer phone upright", 320, 480, {426.67f, 300}, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        turn(c.w, c.h);
        const float k = rt.canvas.fitFactor();
        EXPECT_NEAR(anchor->factor(), k, 1e-5f);
        const CanvasRect r = button->rect();
        EXPECT_NEAR(r.centre.x / k, c.centre.x, 0.05f);
        EXPECT_NEAR(r.centre.y / k, c.centre.y, 0.05f);
        EXPECT_FLOAT_EQ(button->transform().localScale().x, c.scale) << "a pose without a scale keeps the scale";
    }
}

TEST_F(OrientationLayout, TheReferenceLayoutOfEachOrientationFillsAPhoneShapedWindowInPoints) {
    const std::pair<int, int> phones[] = {{1280, 720}, {1920, 1080}, {720, 1280}, {1080, 1920}};
    for (auto [w, h] : phones) {
        rt.canvas.setScreen(w, h);
        EXPECT_NEAR(rt.canvas.fitFactor(), rt.canvas.physicalFactor(), 1e-4f) << w << "x" << h;
    }
    rt.canvas.setScreen(320, 480);  // squarer than 9:16: a little smaller, still whole
    EXPECT_LT(rt.canvas.fitFactor(), rt.canvas.physicalFactor());
    EXPECT_NEAR(rt.canvas.size().y / rt.canvas.fitFactor(), 1280, 0.01f);
}

TEST_F(OrientationLayout, ButtonsLaidOutInPointsAreNeverUnderAThumb) {
    turn(720, 1280);
    button->transform().setLocalScale({0.2f, 0.2f, 1});
    const Vec2 points = button->rect().size / rt.canvas.unitsPerPoint();
    EXPECT_NEAR(points.x, kThumbPoints, 1e-3f);
    EXPECT_NEAR(points.y, kThumbPoints, 1e-3f);
    anchor->physical = false;  // a canvas laid out in canvas units keeps its own sizes
    EXPECT_LT(button->rect().size.y / rt.canvas.unitsPerPoint(), kThumbPoints);
}
