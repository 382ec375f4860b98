// Bodies that game code moves by their transform, and bodies shoved by large forces, stay on
// their own side of walls; triggers and other dynamic bodies do not stop such moves. Cases of
// one test stand 10 m apart on one ground.
#include "PhysicsFixture.h"

#include "engine/core/GameObject.h"

using namespace physics_test;

namespace {

constexpr float kRadius = 0.3f;
constexpr float kWallZ = 3;  // the wall's middle

struct SweepTest : PhysicsTest {
    GameObject& fighter(Vec3 at = {0, 0, 0}) {
        GameObject& o = make("Fighter", at);
        RigidBody& rb = body(o);
        rb.mass = 60;
        rb.freezeRotationX = rb.freezeRotationZ = true;
        capsule(o, kRadius, 1.8f, {0, 0.9f, 0});
        return o;
    }
    GameObject& wall(float depth, float x = 0) {
        GameObject& w = make("Wall", {x, 0, kWallZ});
        box(w, {6, 4, depth}, {0, 2, 0});
        return w;
    }
    void settle() { step(10); }
    void moveBy(GameObject& o, Vec3 d) { o.transform().setPosition(o.transform().position() + d); }
};

}  // namespace

TEST_F(SweepTest, ACapsuleWalkedIntoAWallByItsTransformNeverEndsUpBeyondIt) {
    ground();
    for (float depth : {0.4f, 1.6f}) {
        SCOPED_TRACE(testing::Message() << "wall " << depth << " m deep");
        const float x = depth * 25;
        wall(depth, x);
        GameObject& f = fighter({x, 0, 0});
        settle();
        const float face = kWallZ - depth / 2;
        float furthest = -1e9f;
        for (int frame = 0; frame < 60; ++frame) {
            moveBy(f, {0, 0, 0.3f});
            step();
            furthest = std::max(furthest, f.transform().position().z);
        }
        EXPECT_LT(furthest, face) << "it may sink into the wall's face, its middle never gets in";
        EXPECT_GT(f.transform().position().z, face - kRadius - 0.1f) << "and gets there";
    }
}

TEST_F(SweepTest, AMoveIntoAWallAtAnAngleSlidesAlongIt) {
    ground();
    wall(0.4f);
    GameObject& f = fighter({0, 0, kWallZ - 0.2f - kRadius - 0.01f});
    settle();
    const float startX = f.transform().position().x;
    for (int frame = 0; frame < 10; ++frame) {
        moveBy(f, {0.2f, 0, 0.3f});
        step();
    }
    EXPECT_LT(f.transform().position().z, kWallZ - 0.2f);
    EXPECT_GT(f.transform().position().x, startX + 1.5f) << "the part of the move along the wall is kept";
}

TEST_F(SweepTest, ACapsuleShovedByAHugeForceStaysOnItsSideOfTheWall) {
    ground();
    for (float depth : {0.4f, 1.6f}) {
        SCOPED_TRACE(testing::Message() << "wall " << depth << " m deep");
        const float x = depth * 25;
        wall(depth, x);
        GameObject& f = fighter({x, 0, 1});
        settle();
        // 150 m/s in a single step: several wall depths per step.
        f.getComponent<RigidBody>()->addForce({0, 0, 60 * 150 / Time::kPhysicsStep});
        float furthest = -1e9f;
        for (int frame = 0; frame < 30; ++frame) {
            step();
            furthest = std::max(furthest, f.transform().position().z);
        }
        EXPECT_LT(furthest, kWallZ - depth / 2);
    }
}

// What stands in the way of a 1 m move made in one frame: solid static colliders and kinematic
// bodies stop it; triggers and other dynamic bodies let it through.
TEST_F(SweepTest, OnlySolidStaticAndKinematicCollidersStopAMove) {
    struct Case {
        const char* what;
        bool stops;
    };
    const Case cases[] = {{"static", true}, {"kinematic", true}, {"trigger", false}, {"dynamic", false}};
    ground();
    float x = -20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        x += 10;
        GameObject& f = fighter({x, 0, 0});
        GameObject& block = make("Block", {x, 0.9f, 0.6f});
        BoxCollider& b = box(block, {4, 1.8f, 0.1f});
        const std::string what = c.what;
        if (what == "trigger") b.setTrigger(true);
        if (what == "kinematic") body(block, false).setKinematic(true);
        if (what == "dynamic") body(block, false).mass = 1000;
        settle();
        moveBy(f, {0, 0, 1.2f});
        step();
        const float z = f.transform().position().z;
        if (c.stops)
            EXPECT_LT(z, 0.55f);
        else
            EXPECT_NEAR(z, 1.2f, 0.02f);
    }
}

TEST_F(SweepTest, ABodyPutFarAwayIsNotStoppedOnTheWay) {
    ground();
    wall(1.6f);
    GameObject& f = fighter();
    settle();
    f.transform().setPosition({0, 0.5f, 2 * kWallZ});
    step();
    EXPECT_GT(f.transform().position().z, kWallZ + 0.8f);
}
