// Rigid bodies: forces in the continuous mode, the kinematic switch, rotation locks, friction,
// and the transform as the body's pose.
#include "PhysicsFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using namespace physics_test;

namespace {
// Compares axis by axis with an absolute tolerance, so a failure names the component that is off.
void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

// Gravity is off and nothing is in reach, so the force alone sets the velocity. With a step of
// 0.02 s the second case gives 400 · 0.02 / 80 = 0.1 m/s along z after the first step, the same
// after the second, and 0.2 m/s once the force is added again.
TEST_F(PhysicsTest, AForceChangesVelocityByForceTimesStepOverMassOnce) {
    struct Case {
        float mass;
        Vec3 force;
    };
    const Case cases[] = {{1, {10, 0, 0}}, {80, {0, 0, 400}}, {2.5f, {3, -4, 5}}};
    for (const Case& c : cases) {
        GameObject& o = make("Box", {0, 10, 0});
        RigidBody& rb = body(o, false);
        rb.mass = c.mass;
        box(o, Vec3{1});
        rb.addForce(c.force);  // before the body exists in Bullet: kept for its first step
        step();
        const Vec3 once = c.force * Time::kPhysicsStep / c.mass;
        expectNear(rb.velocity(), once, 1e-5f);
        step();  // the force acted during one step only
        expectNear(rb.velocity(), once, 1e-5f);
        rb.addForce(c.force);
        step();
        expectNear(rb.velocity(), 2.0f * once, 1e-5f);
    }
}

TEST_F(PhysicsTest, ARelativeForceTurnsWithTheBody) {
    GameObject& o = make("Fighter", {0, 10, 0});
    o.transform().setRotation(eulerDegrees(0, 90, 0));
    RigidBody& rb = body(o, false);
    capsule(o);
    // The expected 1 m/s is 50 · 0.02 / 1, so it also relies on the default mass being 1. A force
    // taken in world axes would show up as z velocity instead.
    rb.addRelativeForce({0, 0, 50});  // forward, which a yaw of 90° turns to +x
    step();
    expectNear(rb.velocity(), {1, 0, 0}, 1e-5f);
}

TEST_F(PhysicsTest, GravityPullsAndTheTransformFollowsTheBody) {
    GameObject& o = make("Ball", {0, 10, 0});
    RigidBody& rb = body(o);
    sphere(o, 0.5f);
    step();
    // One step from rest gives 9.81 · 0.02 = 0.196 m/s downwards.
    EXPECT_NEAR(rb.velocity().y, -9.81f * Time::kPhysicsStep, 1e-5f);
    EXPECT_LT(o.transform().position().y, 10.0f);
}

TEST_F(PhysicsTest, TheKinematicFlagSwitchesAtRunTime) {
    ground();
    GameObject& crate = make("Crate", {0, 5, 0});
    RigidBody& rb = body(crate);
    box(crate, Vec3{1});
    step(10);
    EXPECT_LT(crate.transform().position().y, 5.0f);
    rb.setKinematic(true);
    step();
    // Sampled one step after the switch and compared exactly below: a kinematic body may not drift
    // at all, not even by a rounding error.
    const Vec3 held = crate.transform().position();
    step(20);
    EXPECT_EQ(crate.transform().position(), held);
    EXPECT_EQ(rb.velocity(), Vec3{0});
    rb.addForce({0, 1000, 0});                 // ignored while kinematic
    crate.transform().setPosition({3, 4, 0});  // game code moves it
    step(5);
    EXPECT_EQ(crate.transform().position(), (Vec3{3, 4, 0}));
    rb.setKinematic(false);  // falls again, from rest
    step();
    // Exactly one step of gravity from rest. Had the ignored force been kept, or the jump to {3,
    // 4, 0} been turned into a velocity, it would show here.
    EXPECT_NEAR(rb.velocity().y, -9.81f * Time::kPhysicsStep, 1e-5f);
    // Three seconds are ample for the drop of 3.5 m, which takes about 0.85 s. The crate then
    // rests with its middle half an edge, 0.5 m, above the ground.
    step(150);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);  // resting on the ground
}

TEST_F(PhysicsTest, AKinematicBodyPushesDynamicOnesAside) {
    ground();
    GameObject& door = make("Door", {-3, 1, 0});
    body(door).setKinematic(true);
    box(door, {1, 2, 1});
    GameObject& crate = make("Crate", {0, 0.5f, 0});
    body(crate);
    box(crate, Vec3{1});
    step();
    // Sixty moves of 0.05 m take the door from x = -3 to 0. Each move is far shorter than the
    // crate is deep, so the door meets it instead of jumping past. The door's leading face ends at
    // x = 0.5, where the crate's middle would otherwise still be within reach.
    for (int i = 0; i < 60; ++i) {
        door.transform().setPosition(door.transform().position() + Vec3{0.05f, 0, 0});
        step();
    }
    EXPECT_NEAR(door.transform().position().x, 0, 1e-4f);  // nothing pushes back
    EXPECT_GT(crate.transform().position().x, 0.4f);
}

TEST_F(PhysicsTest, RotationLocksKeepAFighterUprightUnderAnOffCentrePush) {
    struct Case {
        bool lockTipping;
        float x;
    };
    ground();
    // The first fighter stays in the scene during the second case, so the two stand 10 m apart.
    for (Case c : {Case{true, 0}, Case{false, 10}}) {
        SCOPED_TRACE(c.lockTipping ? "locked" : "free");
        GameObject& fighter = make("Fighter", {c.x, 0, 0});
        RigidBody& rb = body(fighter);
        rb.mass = 70;
        // Only x and z are locked, so turning about the vertical axis stays free in both cases.
        rb.freezeRotationX = rb.freezeRotationZ = c.lockTipping;
        capsule(fighter, 0.4f, 1.8f, {0, 0.9f, 0});
        step(10);
        // A shove at shoulder height, off to one side so it also twists the fighter.
        for (int i = 0; i < 5; ++i) {
            // The point is in world space and is taken anew from the current position each time.
            // It lies above the capsule's middle at 0.9 m, which tips the body, and 0.3 m to the
            // side, which turns it. Each shove adds 6000 · 0.02 / 70 = 1.7 m/s.
            rb.addForceAtPosition({0, 0, 6000}, fighter.transform().position() + Vec3{0.3f, 1.6f, 0});
            step();
        }
        step(50);
        // The y part of the unit up vector is the cosine of the tilt. Rounding can push it
        // slightly past 1, where acos returns NaN, hence the clamp.
        const float tilt = glm::degrees(std::acos(std::clamp(fighter.transform().up().y, -1.0f, 1.0f)));
        if (c.lockTipping) {
            EXPECT_LT(tilt, 0.01f);
            EXPECT_GT(fighter.transform().position().z, 0.1f);                            // it was still pushed
            EXPECT_GT(std::abs(toEulerDegrees(fighter.transform().rotation()).y), 1.0f);  // and turned
        } else {
            EXPECT_GT(tilt, 20.0f);
        }
    }
}

TEST_F(PhysicsTest, FrictionStopsAPushedFighter) {
    ground();
    GameObject& fighter = make("Fighter", {0, 0, 0});
    RigidBody& rb = body(fighter);
    rb.freezeRotationX = rb.freezeRotationZ = true;
    capsule(fighter, 0.4f, 1.8f, {0, 0.9f, 0});
    step(10);
    rb.setVelocity({0, 0, 3});
    // In this one second a fighter without friction would slide 3 m, beyond the upper bound below.
    // The lower bound shows that it did slide before it stopped.
    step(50);
    EXPECT_LT(glm::length(rb.velocity()), 0.01f);
    EXPECT_GT(fighter.transform().position().z, 0.2f);
    EXPECT_LT(fighter.transform().position().z, 2.0f);
}

TEST_F(PhysicsTest, AnImpulseChangesVelocityAtOnce) {
    GameObject& o = make("Ball", {0, 10, 0});
    RigidBody& rb = body(o, false);
    rb.mass = 2;
    sphere(o, 0.5f);
    step();
    rb.addImpulse({4, 0, 0});
    // Read with no step in between: 4 / 2 = 2 m/s must be there at once, unlike a force, which
    // waits for the next step.
    expectNear(rb.velocity(), {2, 0, 0}, 1e-6f);
}

TEST(PhysicsWithoutAWorld, BodiesAndRaysDoNothingAndSaySoOnce) {
    Runtime rt;  // no makePhysics hook
    LogCapture log;
    GameObject& o = rt.scene().createObject("Crate");
    auto* rb = o.addComponent<RigidBody>();
    o.addComponent<BoxCollider>();
    rb->addForce({1, 0, 0});
    rt.run(5, Time::kPhysicsStep);
    EXPECT_EQ(rb->velocity(), Vec3{0});
    EXPECT_FALSE(raycast(rt.scene(), Ray{{0, 0, -5}, kForward}));
    EXPECT_EQ(log.count("has no physics world"), 2);  // one line per component
}

// Scenes refer to components and fields by these strings, so renaming one in the registration
// breaks the lookup even though the code still compiles.
TEST(PhysicsRegistry, ComponentsAndFieldsAreKnownByTheirSceneNames) {
    ComponentRegistry registry;
    registerPhysicsComponents(registry);
    const std::pair<const char*, const char*> fields[] = {
        {"RigidBody", "mass"},
        {"RigidBody", "isKinematic"},
        {"RigidBody", "drag"},
        {"RigidBody", "freezeRotationX"},
        {"RigidBody", "freezeRotationZ"},
        {"RigidBody", "useGravity"},
        {"BoxCollider", "size"},
        {"BoxCollider", "center"},
        {"BoxCollider", "isTrigger"},
        {"SphereCollider", "radius"},
        {"CapsuleCollider", "radius"},
        {"CapsuleCollider", "height"},
        {"CapsuleCollider", "center"},
        {"CapsuleCollider", "isTrigger"},
    };
    for (auto [type, field] : fields) {
        const ComponentType* t = registry.find(type);
        // Stops the test here because the next line dereferences the pointer. A missing field only
        // marks a failure, so the remaining ones are still checked.
        ASSERT_NE(t, nullptr) << type;
        EXPECT_NE(t->fields.find(field), nullptr) << type << "." << field;
    }
}
