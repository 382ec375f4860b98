// The ground plane: bodies stand on it, rays meet it, sensing spheres touch it, and it never
// moves with a body.
#include "PhysicsFixture.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PlaneCollider.h"

#include <cmath>

using namespace physics_test;

namespace {
using Plane = PhysicsTest;
}  // namespace

TEST_F(Plane, ABodyDroppedOnItComesToRestStandingOnIt) {
    struct Case {
        const char* name;
        Vec3 at;
        Vec3 center;
        float groundY;
    };
    const Case cases[] = {
        {"at the origin", {0, 0, 0}, {0, 0, 0}, 0},
        {"raised", {3, 2, -4}, {0, 0, 0}, 2},
        {"raised by its centre", {0, 0, 0}, {0, 1.5f, 0}, 1.5f},
    };
    for (const Case& c : cases) {
        // Each row gets a runtime of its own, so the plane and fighter of the row before cannot
        // disturb it; the fixture's own runtime is not used here.
        Runtime fresh{physicsHooks()};
        GameObject& g = fresh.scene().createObject("Ground");
        g.transform().setPosition(c.at);
        g.addComponent<PlaneCollider>()->center = c.center;
        GameObject& f = fresh.scene().createObject("Fighter");
        f.transform().setPosition({1, c.groundY + 3, 1});
        auto* rb = f.addComponent<RigidBody>();
        // Keeps the capsule from toppling. Lying on its side, its origin would no longer mark the
        // height of the ground.
        rb->freezeRotationX = rb->freezeRotationZ = true;
        auto* cap = f.addComponent<CapsuleCollider>();
        cap->radius = 0.4f;
        cap->height = 1.8f;
        // The capsule's lowest point is 0.9 - 1.8 / 2 = 0, the object's origin, so at rest the
        // fighter's y equals groundY.
        cap->center = {0, 0.9f, 0};
        fresh.run(200, Time::kPhysicsStep);
        EXPECT_NEAR(f.transform().position().y, c.groundY, 0.02f) << c.name;
        EXPECT_LT(glm::length(rb->velocity()), 0.01f) << c.name;
    }
}

TEST_F(Plane, RaysMeetItAtTheExactDistanceAndNotFromBelow) {
    struct Case {
        const char* name;
        Vec3 origin;
        Vec3 direction;
        float tilt;
        float distance;  // < 0: a miss
    };
    // With √½ in two components the direction has length 1, so distances come out in world units.
    // Slanting down from height 2 the ray sinks √½ per unit and lands after 2 / √½ = 2√2.
    const float s = std::sqrt(0.5f);
    // A tilt of 45 degrees about z turns the plane into y = x. From (-1, 0) along x the ray meets
    // it at the origin, distance 1; along (s, s) it runs parallel and never does.
    const Case cases[] = {
        {"straight down", {5, 3, -7}, {0, -1, 0}, 0, 3},
        {"slanting down", {0, 2, 0}, {s, -s, 0}, 0, 2 * std::sqrt(2.0f)},
        {"far away", {4000, 1, 0}, {0, -1, 0}, 0, 1},
        {"along it", {0, 1, 0}, {1, 0, 0}, 0, -1},
        {"up, away from it", {0, 1, 0}, {0, 1, 0}, 0, -1},
        {"from below", {0, -1, 0}, {0, 1, 0}, 0, -1},
        {"onto a plane tilted 45 degrees", {0, 1, 0}, {0, -1, 0}, 45, 1},
        {"along a tilted plane's slope, above it", {-1, 0, 0}, {s, s, 0}, 45, -1},
        {"across a tilted plane", {-1, 0, 0}, {1, 0, 0}, 45, 1},
    };
    for (const Case& c : cases) {
        Runtime fresh{physicsHooks()};
        GameObject& g = fresh.scene().createObject("Ground");
        g.transform().setRotation(eulerDegrees(0, 0, c.tilt));
        auto* p = g.addComponent<PlaneCollider>();
        // No step has run yet, so the cast must find a plane that was only just added.
        const RaycastHit hit = raycast(fresh.scene(), Ray{c.origin, c.direction});
        if (c.distance < 0) {
            EXPECT_FALSE(hit) << c.name;
            continue;
        }
        ASSERT_TRUE(hit) << c.name;
        EXPECT_EQ(hit.collider.get(), p) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    }
}

TEST_F(Plane, ASensingSphereTouchesItUpToItsRadiusAndBelowIt) {
    struct Case {
        const char* name;
        float height;  // of the sphere's centre over the plane
        bool touching;
    };
    const Case cases[] = {
        {"resting on it", 0.99f, true},
        {"just clear of it", 1.01f, false},
        {"sunk halfway", 0, true},
        {"wholly under it", -5, true},
    };
    for (const Case& c : cases) {
        // SetUp clears the journal once for the whole test, so each row has to drop the lines of
        // the one before.
        journal.clear();
        Runtime fresh{physicsHooks()};
        GameObject& g = fresh.scene().createObject("Ground");
        g.transform().setPosition({0, 2, 0});
        g.addComponent<PlaneCollider>();
        GameObject& s = fresh.scene().createObject("Sensor");
        // The plane is at y 2 and the radius is 1. Height 0.99 puts the sphere's lowest point at
        // 1.99, just under the plane; 1.01 puts it at 2.01, just clear. At -5 even its top is at
        // -2, yet it counts as touching, because the whole space below belongs to the plane.
        s.transform().setPosition({3, 2 + c.height, 3});
        auto* rb = s.addComponent<RigidBody>();
        // Holds the sensor where it was placed; a falling one would shift during the step and blur
        // the 0.01 margins.
        rb->setKinematic(true);
        auto* sensor = s.addComponent<SphereCollider>();
        sensor->radius = 1;
        sensor->setTrigger(true);
        s.addComponent<TriggerLog>();
        fresh.run(1, Time::kPhysicsStep);
        // The whole journal is compared, so a second event in that single step would fail the row
        // as well.
        const Lines expected = c.touching ? Lines{"Sensor: enter Ground/PlaneCollider"} : Lines{};
        EXPECT_EQ(journal, expected) << c.name;
    }
}

TEST_F(Plane, OneUnderARigidBodyTouchesNothingAndSaysSoOnce) {
    LogCapture log;
    ground();
    GameObject& crate = make("Crate", {0, 2, 0});
    body(crate);
    box(crate, Vec3{1});
    // The plane hangs 0.6 below the crate's centre, 0.1 under its bottom face. If it took part, it
    // could prop the crate up at 0.6, outside the tolerance around 0.5 checked below.
    GameObject& under = make("Under", {0, -0.6f, 0}, &crate.transform());
    under.addComponent<PlaneCollider>();
    step(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);  // on the ground box, not held up by its plane
    // At z 3 the ray passes beside the crate, which reaches only 0.5 from its centre, and goes
    // down to the ground's top at y 0.
    const RaycastHit hit = raycast(scene(), Ray{{0, 0.2f, 3}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Ground");
    // One line for the whole run: neither the 100 steps nor the ray cast repeats it.
    EXPECT_EQ(log.count("PlaneCollider on 'Under': a plane cannot move with a rigid body"), 1);
}

TEST_F(Plane, AStreetOfManyStaticCollidersKeepsItsPlane) {
    LogCapture log;
    // More walls than a pile may hold, each on a spot of its own: no pile, and the plane under
    // them all is none either.
    for (int i = 0; i < 300; ++i) box(make("Muro" + std::to_string(i), {3.0f * static_cast<float>(i), 0.5f, 20}), Vec3{1});
    // Nothing else lies under the crate, so its coming to rest at 0.5 shows that the plane did
    // join the world, despite the 300 walls reaching into it.
    make("Ground", {0, 0, 0}).addComponent<PlaneCollider>();
    GameObject& crate = make("Crate", {0, 2, 0});
    body(crate);
    box(crate, Vec3{1});
    step(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_EQ(log.count("static colliders on one spot"), 0);
}

// Looks the type up by the name and field names that scenes use; renaming any of them would break
// that look-up. It needs no runtime, just a registry filled by registerPhysicsComponents().
TEST(PlaneRegistry, ItsSceneNameAndFieldsAreKnown) {
    ComponentRegistry registry;
    registerPhysicsComponents(registry);
    const ComponentType* t = registry.find("PlaneCollider");
    // Ends the test here if the type is unknown, since the next checks dereference it.
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t->fields.find("center"), nullptr);
    EXPECT_NE(t->fields.find("isTrigger"), nullptr);
}
