// Ray casts: the closest hit and its exact distance, skipping the caster and IgnoreRaycast.
#include "PhysicsFixture.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"

#include <cmath>
#include <string>

using namespace physics_test;

namespace {

/// A capsule fighter 5 m ahead of a caster fighter whose eye camera looks at it, and a hand
/// box of the caster's own, in front of its eyes.
struct Rays : PhysicsTest {
    GameObject* self = nullptr;
    GameObject* eyes = nullptr;
    GameObject* target = nullptr;
    void SetUp() override {
        PhysicsTest::SetUp();
        self = &make("Self", {0, 0, 0});
        body(*self, false);
        capsule(*self);
        eyes = &make("Eyes", {0, 1.5f, 0}, &self->transform());
        eyes->addComponent<Camera>();
        GameObject& hand = make("Hand", {0, 1.5f, 0.8f}, &self->transform());
        box(hand, Vec3{0.2f});
        target = &make("Target", {0, 0, 5});
        body(*target, false);
        capsule(*target);
    }
    Camera& camera() { return *eyes->getComponent<Camera>(); }
    std::string hitName(const RaycastHit& hit) { return hit ? hit.collider->gameObject().name : "none"; }
};

}  // namespace

TEST_F(PhysicsTest, RaysReportTheExactDistanceToACapsule) {
    struct Case {
        Vec3 origin;
        Vec3 direction;
        float distance;
    };
    const Case cases[] = {
        {{0, 1, 0}, {0, 0, 1}, 4.5f},         // the straight side
        {{0, 1.8f, 0}, {0, 0, 1}, 4.6f},      // the upper cap: 5 − √(0.5² − 0.3²)
        {{10, 1, 5}, {-1, 0, 0}, 9.5f},       // from the side
        {{0, 10, 5}, {0, -1, 0}, 8.0f},       // from above onto the top
        {{0, 1, -3000}, {0, 0, 1}, 3004.5f},  // far away: no length limit
    };
    GameObject& target = make("Target", {0, 0, 5});
    capsule(target);
    for (const Case& c : cases) {
        const RaycastHit hit = raycast(scene(), Ray{c.origin, c.direction});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider.get(), target.getComponent<Collider>());
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f * std::max(1.0f, c.distance / 100));
    }
}

TEST_F(PhysicsTest, RaysMeasureEveryShapeKindExactly) {
    // A box turned 45° about y, a sphere, and a body holding a box and a sphere as one compound.
    GameObject& turned = make("Turned", {0, 0, 10});
    turned.transform().setRotation(eulerDegrees(0, 45, 0));
    box(turned, Vec3{2});
    sphere(make("Ball", {10, 1, 0}), 0.5f);
    GameObject& pair = make("Pair", {-10, 0, 0});
    body(pair, false);
    box(pair, Vec3{1}, {0, 0.5f, 0});
    sphere(pair, 0.5f).center = {0, 3, 0};
    struct Case {
        Vec3 origin, direction;
        const char* hit;
        float distance;
    };
    const float corner = 10 - std::sqrt(2.0f);
    const Case cases[] = {
        {{0, 0.5f, 0}, {0, 0, 1}, "Turned", corner},  // onto the turned box's corner edge
        {{0, -0.9f, 0}, {0, 0, 1}, "Turned", corner},
        {{0, 1, 0}, {1, 0, 0}, "Ball", 9.5f},
        {{10, 5, 0}, {0, -1, 0}, "Ball", 3.5f},    // from above
        {{0, 0.5f, 0}, {-1, 0, 0}, "Pair", 9.5f},  // the compound's box
        {{0, 3, 0}, {-1, 0, 0}, "Pair", 9.5f},     // the compound's sphere
        {{10, 1, 0}, {1, 0, 0}, "none", 0},        // from inside the ball: not seen
        {{11, 1, 0}, {1, 0, 0}, "none", 0},        // the ball is behind
    };
    for (const Case& c : cases) {
        const RaycastHit hit = raycast(scene(), Ray{c.origin, c.direction});
        SCOPED_TRACE(c.hit);
        EXPECT_EQ(hit ? hit.collider->gameObject().name : "none", c.hit);
        if (hit) { EXPECT_NEAR(hit.distance, c.distance, 0.01f); }
    }
}

TEST_F(Rays, TheCastersOwnCollidersAreSkipped) {
    const std::pair<const GameObject*, const char*> cases[] = {
        {nullptr, "Hand"},  // without a caster its hand is in the way
        {eyes, "Target"},   // the eyes skip their body and everything on it
        {self, "Target"},   // the body skips its children
    };
    for (auto [caster, expected] : cases)
        EXPECT_EQ(hitName(raycast(scene(), centreRay(camera()), caster)), expected);
    const RaycastHit hit = raycastFromCentre(camera());
    EXPECT_EQ(hitName(hit), "Target");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

TEST_F(Rays, SensingVolumesOnIgnoreRaycastAreSeenThroughOtherTriggersAreHit) {
    GameObject& detector = make("Detector", {0, 1, 0}, &target->transform());
    sphere(detector, 3, true);
    for (auto [layer, name, distance] : {std::tuple{layers::IgnoreRaycast, "Target", 4.5f},
                                         std::tuple{layers::Default, "Detector", 5 - std::sqrt(8.75f)}}) {
        detector.layer = layer;
        const RaycastHit hit = raycastFromCentre(camera());
        EXPECT_EQ(hitName(hit), name);
        EXPECT_NEAR(hit.distance, distance, 1e-4f);
    }
}

TEST_F(Rays, ALayerChangedAfterAStepIsSeenByTheNextRay) {
    GameObject& detector = make("Detector", {0, 1, 0}, &target->transform());
    detector.layer = layers::IgnoreRaycast;
    sphere(detector, 3, true);
    // Each change lands after a step has filed the detector by its old layer.
    for (auto [layer, name] : {std::pair{layers::Default, "Detector"}, std::pair{layers::IgnoreRaycast, "Target"},
                               std::pair{layers::Default, "Detector"}}) {
        step();
        detector.layer = layer;
        EXPECT_EQ(hitName(raycastFromCentre(camera())), name);
        step();
        EXPECT_EQ(hitName(raycastFromCentre(camera())), name);
    }
}

TEST_F(Rays, LayersChangedBetweenRaysWithoutAStepAreSeenByEachRay) {
    // Three small sensing volumes in the line of sight, nearer than the target.
    GameObject* volumes[3];
    for (int i = 0; i < 3; ++i) {
        volumes[i] = &make("Volume" + std::to_string(i + 1), {0, 1.5f, 2.0f + static_cast<float>(i)});
        volumes[i]->layer = layers::IgnoreRaycast;
        sphere(*volumes[i], 0.3f, true);
    }
    step();
    struct Change {
        GameObject* object;
        int layer;
        const char* hit;
        float distance;
    };
    const Change changes[] = {
        {volumes[2], layers::Default, "Volume3", 3.7f},        // out of the hidden tree
        {volumes[0], layers::Default, "Volume1", 1.7f},        // a nearer one too
        {volumes[0], layers::IgnoreRaycast, "Volume3", 3.7f},  // and back in
        {volumes[2], layers::IgnoreRaycast, "Target", 4.5f},
        {target, layers::IgnoreRaycast, "none", 0},  // the visible tree's object hidden
        {target, layers::Default, "Target", 4.5f},
        {volumes[1], layers::Default, "Volume2", 2.7f},
    };
    for (const Change& c : changes) {
        c.object->layer = c.layer;
        SCOPED_TRACE(c.object->name);
        for (int ray = 0; ray < 2; ++ray) {
            const RaycastHit hit = raycastFromCentre(camera());
            EXPECT_EQ(hitName(hit), c.hit);
            if (hit) { EXPECT_NEAR(hit.distance, c.distance, 1e-4f); }
        }
    }
    step();
    EXPECT_EQ(hitName(raycastFromCentre(camera())), "Volume2");
}

TEST_F(Rays, TheClosestOfManyIsHitWhereverItStands) {
    // A row of walls, made far to near, and sensing volumes between them.
    for (int i = 6; i >= 1; --i) {
        GameObject& wall = make("Wall" + std::to_string(i), {0.5f * static_cast<float>(i % 2), 1.5f, 1 + 0.5f * static_cast<float>(i)});
        box(wall, {0.6f, 0.6f, 0.1f});
        GameObject& sensing = make("Sensing", {0, 1.5f, 1.25f + 0.5f * static_cast<float>(i)});
        sensing.layer = layers::IgnoreRaycast;
        sphere(sensing, 2, true);
    }
    step();
    // Wall1 stands to the side (x 0.2 to 0.8): the ray meets Wall2 at 1.95 m.
    const RaycastHit hit = raycastFromCentre(camera());
    EXPECT_EQ(hitName(hit), "Wall2");
    EXPECT_NEAR(hit.distance, 1.95f, 1e-4f);
}

TEST_F(Rays, AMissIsAnEmptyRecord) {
    eyes->transform().setLocalRotation(eulerDegrees(0, 180, 0));
    const RaycastHit hit = raycastFromCentre(camera());
    EXPECT_EQ(hit.collider.get(), nullptr);
    EXPECT_EQ(hit.distance, 0);
}

TEST_F(Rays, RaysSeeNewHiddenAndDestroyedCollidersAtOnceMovesAfterTheStep) {
    step();
    // Made this frame: seen at once.
    GameObject& wall = make("Wall", {0, 1, 2});
    box(wall, {4, 4, 0.5f});
    EXPECT_EQ(hitName(raycastFromCentre(camera())), "Wall");
    // Moved by game code: seen from the next step on.
    wall.transform().setPosition({0, 1, 4});
    EXPECT_NEAR(raycastFromCentre(camera()).distance, 1.75f, 1e-4f);
    step();
    EXPECT_NEAR(raycastFromCentre(camera()).distance, 3.75f, 1e-4f);
    // Switched to a trigger: still hit (it is on the Default layer), and at once.
    wall.getComponent<Collider>()->setTrigger(true);
    EXPECT_EQ(hitName(raycastFromCentre(camera())), "Wall");
    // Hidden: seen through.
    wall.setActive(false);
    EXPECT_EQ(hitName(raycastFromCentre(camera())), "Target");
    wall.setActive(true);
    // Destroyed: gone after the frame, and a kept hit reads empty.
    const RaycastHit kept = raycastFromCentre(camera());
    scene().destroy(wall);
    step();
    EXPECT_EQ(kept.collider.get(), nullptr);
    EXPECT_EQ(hitName(raycastFromCentre(camera())), "Target");
}

TEST_F(Rays, AFallingBodyIsHitWhereTheLastStepLeftIt) {
    target->getComponent<RigidBody>()->useGravity = true;
    step(30);  // about 1.1 m down
    const float drop = -target->transform().position().y;
    ASSERT_GT(drop, 1.0f);
    const RaycastHit hit = raycast(scene(), Ray{{0, 1 - drop, 0}, kForward}, self);
    EXPECT_EQ(hitName(hit), "Target");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(Rays, AHiddenVolumeOfAFallingBodyMadeVisibleIsHitWhereTheLastStepLeftIt) {
    target->getComponent<RigidBody>()->useGravity = true;
    GameObject& detector = make("Detector", {0, 1, 0}, &target->transform());
    detector.layer = layers::IgnoreRaycast;
    sphere(detector, 1, true);
    step(30);
    const float drop = -target->transform().position().y;
    ASSERT_GT(drop, 1.0f);
    detector.layer = layers::Default;
    const RaycastHit hit = raycast(scene(), Ray{{0, 1 - drop, 0}, kForward}, self);
    EXPECT_EQ(hitName(hit), "Detector");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);  // through its middle, not a step's fall above it
}

TEST_F(PhysicsTest, AnEmptySceneStepsAndMissesThenSeesItsFirstCollider) {
    step(3);
    const Ray ahead{{0, 1, 0}, {0, 0, 1}};
    EXPECT_FALSE(raycast(scene(), ahead));
    GameObject& wall = make("Wall", {0, 1, 3});
    box(wall, {4, 4, 1});
    const RaycastHit hit = raycast(scene(), ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Wall");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
}
