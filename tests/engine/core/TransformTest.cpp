// The engine's space: y up, z forward, +90° of yaw turns forward into right; Euler angles z, x, y.
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Checks rotations, transforms and the random source against values worked out by hand. Directions
// are compared by component within 1e-4, since the quaternion arithmetic rounds. Most rotations
// are judged by where they send an axis, not by their raw quaternions.
void expectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}
}  // namespace

TEST(Transforms, EulerAnglesTurnTheForwardAxis) {
    struct Row {
        Vec3 euler;
        Vec3 forward;
    };
    // For {45, 90, 0} the pitch tips forward down to (0, -0.7071, 0.7071), then the yaw carries
    // its z part over to x. For {0, 90, 45} the roll turns about forward itself, so only the yaw
    // shows.
    const Row rows[] = {
        {{0, 0, 0}, {0, 0, 1}},
        {{0, 90, 0}, {1, 0, 0}},
        {{0, -90, 0}, {-1, 0, 0}},
        {{0, 180, 0}, {0, 0, -1}},
        {{90, 0, 0}, {0, -1, 0}},
        {{0, 90, 45}, {1, 0, 0}},
        {{45, 90, 0}, {0.7071f, -0.7071f, 0}},
    };
    for (const Row& r : rows) {
        const Quat q = eulerDegrees(r.euler);
        expectNear(q * kForward, r.forward, "euler " + std::to_string(r.euler.x) + "," + std::to_string(r.euler.y));
        // Compares directions and not angles, because different Euler angles can describe the same
        // rotation.
        expectNear(eulerDegrees(toEulerDegrees(q)) * kForward, r.forward, "round trip");
    }
    // z is applied first, then x: the right axis rolls up, then pitches forward.
    expectNear(eulerDegrees(90, 0, 90) * kRight, {0, 0, 1}, "z, then x");
    // The roll brings right up to +y, which the yaw then turns about and so leaves in place.
    expectNear(eulerDegrees(0, 90, 90) * kRight, {0, 1, 0}, "z, then y");
}

TEST(Transforms, NlerpTakesTheShorterWayAndClampsItsFactor) {
    const Quat a = eulerDegrees(0, 170, 0);
    const Quat b = -eulerDegrees(0, -170, 0);  // the same rotation through the long way round
    const Vec3 half = nlerp(a, b, 0.5f) * kForward;
    // The gap between the two is 20 degrees, so half of it added to 170 gives 180, where forward
    // points to -z.
    expectNear(half, {0, 0, -1}, "halfway between 170 and -170 is 180, not 0");
    expectNear(nlerp(a, b, 7) * kForward, eulerDegrees(0, -170, 0) * kForward, "t above 1");
    expectNear(nlerp(a, b, -1) * kForward, a * kForward, "t below 0");
    expectNear(lerp({0, 0, 0}, {2, 4, 6}, 0.5f), {1, 2, 3}, "lerp");
}

TEST(Transforms, LocalMovesTurnsAndReparentingKeepTheWorldPose) {
    Runtime rt;
    Transform& body = rt.scene().createObject("Body").transform();
    Transform& eyes = rt.scene().createObject("Eyes").transform();
    body.setPosition({1, 0, 1});
    body.setRotation(eulerDegrees(0, 90, 0));
    body.translateLocal({0, 0, 2});
    expectNear(body.position(), {3, 0, 1}, "forward in local axes is world +x");
    eyes.setPosition({3, 1.6f, 2});
    eyes.setParent(&body);
    expectNear(eyes.position(), {3, 1.6f, 2}, "world pose kept");
    // The eyes stand at (0, 1.6, 1) from the body in world axes. With the body yawed by 90 its
    // right is world -z, so one unit of +z reads as -1 on local x.
    expectNear(eyes.localPosition(), {-1, 1.6f, 0}, "local seen from the body");
    body.rotateY(90);
    expectNear(body.forward(), {0, 0, -1}, "rotateY about its own vertical axis");
    // The body now faces -z, so the local offset of -1 on x points to world +x: (3, 0, 1) plus (1,
    // 1.6, 0).
    expectNear(eyes.position(), {4, 1.6f, 1}, "the child turns with its parent");
    body.lookAt({3, 5, 10});
    // The target (3, 5, 10) less the body's position (3, 0, 1) leaves (0, 5, 9).
    expectNear(body.forward(), glm::normalize(Vec3{0, 5, 9}), "look at");
    EXPECT_NEAR(body.right().y, 0, 1e-5) << "world up kept";
    EXPECT_EQ(body.find("Eyes"), &eyes);
}

TEST(RandomSource, WholeRangesExcludeTheTopAndRealRangesIncludeBothEnds) {
    Random r(7);
    for (int i = 0; i < 20000; ++i) {
        const int k = r.range(0, 3);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, 3);
        const float f = r.range(0.6f, 1.4f);
        ASSERT_GE(f, 0.6f);
        ASSERT_LE(f, 1.4f);
    }
    // A whole range with equal ends has nothing below its top, yet it returns that bound.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
    Random a(3), b(3);
    // A range this wide makes it unlikely that two unrelated generators would agree by chance.
    EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000)) << "seeded runs repeat";
}
