// What a frame would draw, worked out without a window: the camera that shows the scene, the
// instances each shape makes, what the draw distance and the view leave out, which lamps
// light the street at a quality level, and a figure's body, shadow patch and hand.
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Figure.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <string>

using namespace engine;

namespace {

// Each test gets a new runtime, list and quality level. The helpers only add objects to the
// runtime's scene; the list stays as it was until gather runs, so changes to the scene or to
// quality must come before that call.
struct RenderListTest : ::testing::Test {
    Runtime rt;
    RenderList list;
    QualityLevel quality;

    // Returns the component by reference so a test can go on to change it. With no rotation set,
    // the camera looks along +z, and the tests place what it should see at positive z.
    Camera& camera(const char* name, Vec3 at, bool rendering = true, int depth = 0) {
        GameObject& o = rt.scene().createObject(name);
        o.transform().setPosition(at);
        auto* c = o.addComponent<Camera>();
        c->rendering = rendering;
        c->depth = depth;
        return *c;
    }
    MeshRenderer& mesh(const std::string& shape, Vec3 at) {
        GameObject& o = rt.scene().createObject("Mesh");
        o.transform().setPosition(at);
        auto* m = o.addComponent<MeshRenderer>();
        m->shape = shape;
        return *m;
    }
    Light& lamp(Vec3 at) {
        GameObject& o = rt.scene().createObject("Farola");
        o.transform().setPosition(at);
        auto* l = o.addComponent<Light>();
        l->range = 4;
        return *l;
    }
    // The aspect is fixed at 16:9 here; tests that need another shape of screen call list.gather
    // themselves.
    void gather() { list.gather(rt.scene(), 16.0f / 9.0f, quality); }
    std::array<std::size_t, kShapeCount> visibleCounts() const {
        std::array<std::size_t, kShapeCount> n{};
        for (int s = 0; s < kShapeCount; ++s) n[s] = list.visible[s].size();
        return n;
    }
};

}  // namespace

TEST_F(RenderListTest, TheRenderingCameraWithTheHighestDepthShowsTheScene) {
    struct Case {
        const char* what;
        bool secondRendering;
        int secondDepth;
        bool secondActive;
        const char* shown;
    };
    const Case cases[] = {
        {"a deeper rendering camera wins", true, 2, true, "Segunda"},
        {"a tie keeps the first", true, 0, true, "Primera"},
        {"an eye camera never shows", false, 5, true, "Primera"},
        {"a hidden camera never shows", true, 5, false, "Primera"},
    };
    for (const Case& c : cases) {
        // A runtime for each case, so the cameras of earlier cases cannot compete with this pair.
        Runtime fresh;
        GameObject& a = fresh.scene().createObject("Primera");
        // The first camera keeps its default depth, and the tie case gives the second camera depth
        // 0 to equal it.
        a.addComponent<Camera>()->rendering = true;
        GameObject& b = fresh.scene().createObject("Segunda");
        auto* second = b.addComponent<Camera>();
        second->rendering = c.secondRendering;
        second->depth = c.secondDepth;
        b.setActive(c.secondActive);
        const Camera* shown = RenderList::renderingCamera(fresh.scene());
        // Fatal, because the next line follows the pointer.
        ASSERT_NE(shown, nullptr) << c.what;
        EXPECT_EQ(shown->gameObject().name, c.shown) << c.what;
    }
}

TEST_F(RenderListTest, WithoutARenderingCameraNothingIsGathered) {
    camera("Ojos", {0, 0, 0}, false);
    // Straight ahead and close by, so the missing rendering camera is the reason it is left out.
    mesh("box", {0, 0, 5});
    gather();
    EXPECT_FALSE(list.hasCamera);
    EXPECT_EQ(list.instanceCount(), 0);
}

TEST_F(RenderListTest, EachShapeMakesItsInstances) {
    struct Case {
        const char* shape;
        std::array<std::size_t, kShapeCount> counts;  // box, sphere, cylinder, plane
    };
    const Case cases[] = {
        {"box", {1, 0, 0, 0}},
        {"sphere", {0, 1, 0, 0}},
        {"cylinder", {0, 0, 1, 0}},
        {"plane", {0, 0, 0, 1}},
        {"capsule", {0, 2, 1, 0}},  // a cylinder between two half-sphere ends
        {"cone", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Runtime fresh;
        GameObject& eye = fresh.scene().createObject("Camara");
        eye.addComponent<Camera>()->rendering = true;
        fresh.scene().createObject("Cosa").addComponent<MeshRenderer>()->shape = c.shape;
        // Six metres ahead of the camera at the origin, so the counts below reflect the shape and
        // not the culling.
        fresh.scene().find("Cosa")->transform().setPosition({0, 0, 6});
        RenderList l;
        l.gather(fresh.scene(), 1.5f, quality);
        // The position in counts is the shape's index in list.visible, so the table's column order
        // must follow the Shape values. A capsule expects 0, 2, 1, 0: two spheres and one
        // cylinder.
        for (int s = 0; s < kShapeCount; ++s) EXPECT_EQ(l.visible[s].size(), c.counts[s]) << c.shape << " shape " << s;
    }
}

TEST_F(RenderListTest, ACapsuleKeepsItsLengthAndRoundEnds) {
    camera("Camara", {0, 1, -5});
    MeshRenderer& m = mesh("capsule", {0, 0, 0});
    m.size = {0.6f, 2.0f, 0.6f};
    // Raised by half its length, the 2 m capsule spans y = 0 to y = 2.
    m.offset = {0, 1, 0};
    gather();
    ASSERT_EQ(list.visible[static_cast<int>(Shape::Cylinder)].size(), 1u);
    // glm matrices are indexed by column first: [1][1] is the height scale and [3][1] the height
    // of the centre.
    const glm::mat4& body = list.visible[static_cast<int>(Shape::Cylinder)][0].model;
    EXPECT_NEAR(body[1][1], 1.4f, 1e-5f);  // the straight part: 2 m less the two 0.3 m ends
    EXPECT_NEAR(body[3][1], 1.0f, 1e-5f);
    // The larger of the two ends is kept, so their order in the list does not matter. The upper
    // sphere's centre is at 1 + 0.7 = 1.7, and its 0.3 radius brings the top to 2.0. With no ends
    // at all, top stays 0 and the last check fails.
    float top = 0;
    for (const Instance& end : list.visible[static_cast<int>(Shape::Sphere)]) {
        EXPECT_NEAR(end.model[0][0], 0.6f, 1e-5f);
        EXPECT_NEAR(end.model[1][1], 0.6f, 1e-5f);
        top = std::max(top, end.model[3][1] + 0.3f);
    }
    EXPECT_NEAR(top, 2.0f, 1e-5f);
}

TEST_F(RenderListTest, AnUnknownShapeIsToldOnceAndNotDrawn) {
    camera("Camara", {0, 0, 0});
    mesh("cone", {0, 0, 5});
    // The capture has to be in place before the first gather, as that is the one that logs. The
    // second gather shows the message is not repeated for each frame.
    LogCapture log;
    gather();
    gather();
    EXPECT_EQ(log.count("unknown shape 'cone'"), 1);
    EXPECT_EQ(list.instanceCount(), 0);
}

TEST_F(RenderListTest, TheDrawDistanceAndTheViewDecideWhatIsDrawn) {
    quality.drawDistance = 40;
    camera("Camara", {0, 0, 0});  // looking along +z
    struct Case {
        const char* what;
        Vec3 at;
        bool visible, casts;
    };
    // Distance removes a box from both lists, while the view removes it from the visible list
    // alone, since a box out of sight can still throw its shadow into view. The side case lies
    // about 30.4 m away, inside the 40 m limit, but some 80 degrees off the camera's axis.
    const Case cases[] = {
        {"ahead, near", {0, 0, 10}, true, true},
        {"ahead, past the draw distance", {0, 0, 60}, false, false},
        {"behind the camera", {0, 0, -10}, false, true},
        {"far off to the side", {30, 0, 5}, false, true},
    };
    // The four boxes go into one scene and one gather, so each is looked up afterwards by its
    // place.
    for (const Case& c : cases) mesh("box", c.at);
    gather();
    const auto& visible = list.visible[static_cast<int>(Shape::Box)];
    const auto& casters = list.casters[static_cast<int>(Shape::Box)];
    for (const Case& c : cases) {
        auto at = [&](const std::vector<Instance>& v) {
            // Column 3 of the model matrix is the instance's position; the small tolerance allows
            // for float rounding.
            return std::any_of(v.begin(), v.end(), [&](const Instance& i) { return glm::distance(Vec3(i.model[3]), c.at) < 1e-4f; });
        };
        EXPECT_EQ(at(visible), c.visible) << c.what;
        EXPECT_EQ(at(casters), c.casts) << c.what;
    }
}

TEST_F(RenderListTest, TheQualityLevelSaysHowManyLampsLightTheStreetNearestFirst) {
    camera("Camara", {0, 2, 0});
    const float zs[] = {40, 10, 25, 12, -30};  // the last is behind the camera: never lit nor glowing
    for (float z : zs) lamp({0, 3, z});
    struct Case {
        int allowed;
        std::vector<float> lit;
    };
    // The lamps were added out of order on purpose: 40, 10, 25, 12 must come back sorted by
    // distance. An allowance of 2 keeps 10 and 12; 16 is more than there are, so the four in view
    // are lit.
    const Case cases[] = {{0, {}}, {2, {10, 12}}, {16, {10, 12, 25, 40}}};
    for (const Case& c : cases) {
        quality.lampLights = c.allowed;
        // The same list is filled again for each allowance, so a gather must replace the last
        // result and not add to it.
        gather();
        ASSERT_EQ(list.lights.size(), c.lit.size()) << c.allowed;
        for (std::size_t i = 0; i < c.lit.size(); ++i) EXPECT_FLOAT_EQ(list.lights[i].position.z, c.lit[i]);
        // The allowance limits lighting only: even with 0 lit lamps, the four in front of the
        // camera still glow.
        EXPECT_EQ(list.glowing.size(), 4u);
    }
}

TEST_F(RenderListTest, TheFirstDirectionalLightIsTheMoon) {
    camera("Camara", {0, 0, 0});
    GameObject& moon = rt.scene().createObject("Luna");
    moon.transform().setRotation(eulerDegrees(90, 0, 0));  // straight down
    auto* l = moon.addComponent<Light>();
    l->kind = "directional";
    l->intensity = 0.5f;
    l->color = {1, 1, 1, 1};
    l->fogColor = {0.1f, 0.2f, 0.3f, 1};
    gather();
    ASSERT_TRUE(list.air.hasSun);
    // A quarter turn about x swings the forward axis from +z to -y, so the direction is the way
    // the light travels, not the way towards the moon.
    EXPECT_NEAR(list.air.sunDirection.y, -1, 1e-5f);
    // The light's colour is scaled by its intensity, 1 x 0.5 = 0.5, but the fog colour is passed
    // on as it is: 0.3, not 0.15.
    EXPECT_NEAR(list.air.sunColor.x, 0.5f, 1e-6f);
    EXPECT_NEAR(list.air.fogColor.z, 0.3f, 1e-6f);
    EXPECT_TRUE(list.lights.empty());
}

TEST_F(RenderListTest, AFigureIsItsBoxesWithAShadowPatchAtItsFeet) {
    camera("Camara", {0, 1.5f, -4});
    GameObject& o = rt.scene().createObject("Peleador");
    o.transform().setPosition({1, 0, 3});
    o.addComponent<Figure>();
    // The figure's component is given a frame to run before the list is gathered and its body is
    // read.
    rt.frame(1.0f / 60);
    gather();
    const int parts = o.getComponent<Figure>()->body().count;
    EXPECT_GE(parts, 14);
    // The figure is the only source of boxes in this scene, so the count must match its parts
    // exactly. Taking the number from the body lets the model gain parts without a change here, as
    // long as it has 14 or more.
    EXPECT_EQ(list.visible[static_cast<int>(Shape::Box)].size(), static_cast<std::size_t>(parts));
    ASSERT_EQ(list.blobs.size(), 1u);
    EXPECT_FLOAT_EQ(list.blobs[0].x, 1);
    EXPECT_FLOAT_EQ(list.blobs[0].z, 3);
}

TEST_F(RenderListTest, TheHandAnchorFollowsTheRightFistThroughAPunch) {
    GameObject& o = rt.scene().createObject("Jugador");
    o.transform().setPosition({2, 0, 0});
    // The quarter turn makes forward the x axis, which is why the punch's reach is measured in x
    // further down.
    o.transform().setRotation(eulerDegrees(0, 90, 0));  // facing +x
    GameObject& hand = rt.scene().createObject("HandArma", &o.transform());
    GameObject& bat = rt.scene().createObject("Bate", &hand.transform());
    bat.transform().setLocalPosition({0, 0, 0.3f});
    auto* f = o.addComponent<Figure>();
    // The figure drives this transform; the bat is its child, 0.3 along the hand's own z, and is
    // never moved directly.
    f->hand = &hand.transform();
    f->state = "Idle";
    rt.frame(1.0f / 60);
    // Held by value, since the hand moves once the state changes.
    const Vec3 resting = hand.transform().position();
    f->state = "Golpe1";
    rt.run(20, 1.0f / 60);  // a third of a second into the jab: the arm is out
    // rightHand is relative to the figure, so the figure's world matrix is applied to bring the
    // fist into world space.
    const glm::mat4 fist = o.transform().worldMatrix() * f->body().rightHand;
    EXPECT_LT(glm::distance(hand.transform().position(), Vec3(fist[3])), 1e-4f);
    EXPECT_GT(hand.transform().position().x, resting.x + 0.1f) << "the jab reaches forward";
    EXPECT_LT(glm::distance(bat.transform().position(), hand.transform().transformPoint({0, 0, 0.3f})), 1e-4f)
        << "what the hand holds goes with it";
}

TEST_F(RenderListTest, AViewThatMustShowSoMuchAcrossOpensUpOnAnUprightScreenOnly) {
    struct Screen {
        const char* name;
        float aspect;
        float vertical;
    };
    Camera& c = camera("Vista", {0, 0, 0});
    c.fieldOfView = 50;
    EXPECT_FLOAT_EQ(c.verticalFieldOfView(9.0f / 16), 50) << "no minimum: the same on every screen";
    c.minWideFieldOfView = 56;
    // To see 56 degrees across, half the vertical angle needs a tangent of tan(28) / aspect: 0.532
    // / 0.5625 = 0.945, or about 86.8 degrees in full.
    const float upright = glm::degrees(2 * std::atan(std::tan(glm::radians(28.0f)) / (9.0f / 16)));
    // The wider of the two needs wins. At 16:9 the plain 50 already gives enough width; at aspect
    // 0.01 the sum would ask for about 178 degrees, so the 170 limit holds.
    const Screen screens[] = {
        {"landscape 16:9", 16.0f / 9, 50},  // already 79 degrees across
        {"square", 1, 56},                  // 50 across would be too narrow
        {"upright 9:16", 9.0f / 16, upright},
        {"absurdly narrow", 0.01f, 170},  // never past the limit
    };
    for (const Screen& s : screens) {
        EXPECT_NEAR(c.verticalFieldOfView(s.aspect), s.vertical, 1e-3f) << s.name;
        // Goes the other way, from vertical angle to horizontal, so the result is checked by its
        // effect as well as its value.
        const float across = glm::degrees(2 * std::atan(std::tan(glm::radians(c.verticalFieldOfView(s.aspect)) * 0.5f) * s.aspect));
        // The capped screen is left out because at 170 degrees vertical it still sees only about
        // 13 across.
        if (s.vertical < 170) {
            EXPECT_GE(across, 56 - 1e-3f) << s.name;
        }
    }
    // The drawn view uses it: the projection's vertical scale is 1 / tan(half the field).
    rt.canvas.setScreen(720, 1280);
    list.gather(rt.scene(), 9.0f / 16, quality);
    EXPECT_NEAR(list.view.projection[1][1], 1 / std::tan(glm::radians(upright) * 0.5f), 1e-4f);
}
