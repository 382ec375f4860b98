// One frame of a street full of fighters: each with a rigid body, a capsule, a sensing sphere
// (a trigger of radius 3 on a child object) and one eyes ray per frame, on a ground box, laid
// out on a grid. Frames are one physics
// step long, so each iteration is one sync, one Bullet step, the trigger events and N rays.
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace engine;

/// Looks through its eyes once per frame, as every fighter of the game does.
struct Eyes : Component {
    Camera* camera = nullptr;
    RaycastHit hit;
    void update() override { hit = raycastFromCentre(*camera); }
};

/// Counts what the sensing sphere reports, so dispatch is part of the cost.
struct Sense : Component {
    int inside = 0;
    void onTriggerEnter(Collider&) override { ++inside; }
    void onTriggerStay(Collider&) override { benchmark::DoNotOptimize(inside); }
    void onTriggerExit(Collider&) override { --inside; }
};

void makeFighter(Scene& scene, int i, int perRow, float spacing, bool eyes) {
    GameObject& f = scene.createObject("Fighter");
    f.transform().setPosition({spacing * (i % perRow), 0, spacing * (i / perRow)});
    f.transform().setRotation(eulerDegrees(0, 37.0f * i, 0));
    auto* rb = f.addComponent<RigidBody>();
    rb->mass = 70;
    rb->freezeRotationX = rb->freezeRotationZ = true;
    auto* body = f.addComponent<CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 1.8f;
    body->center = {0, 0.9f, 0};
    // The sensing volume sits on a child on IgnoreRaycast, as in the game's scenes.
    GameObject& sensing = scene.createObject("Sensor", &f.transform());
    sensing.layer = layers::IgnoreRaycast;
    sensing.transform().setLocalPosition({0, 0.9f, 0});
    auto* sensor = sensing.addComponent<SphereCollider>();
    sensor->radius = 3;
    sensor->setTrigger(true);
    sensing.addComponent<Sense>();
    GameObject& head = scene.createObject("Eyes", &f.transform());
    head.transform().setLocalPosition({0, 1.6f, 0.1f});
    auto* camera = head.addComponent<Camera>();
    if (eyes) f.addComponent<Eyes>()->camera = camera;
}

void PhysicsFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const float spacing = static_cast<float>(state.range(1));
    const bool rays = state.range(2) != 0;
    RuntimeHooks hooks;
    hooks.makePhysics = makePhysics;
    Runtime rt(hooks);
    GameObject& ground = rt.scene().createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>()->size = {1000, 1, 1000};
    const int perRow = static_cast<int>(std::ceil(std::sqrt(n)));
    for (int i = 0; i < n; ++i) makeFighter(rt.scene(), i, perRow, spacing, rays);
    rt.run(50, Time::kPhysicsStep);  // settle on the ground
    int frame = 0;
    for (auto _ : state) {
        // Game code walks one fighter per frame, as the controllers move transforms.
        GameObject& walker = *rt.scene().objects()[1 + 3 * (frame++ % n)];  // Fighter, Sensor, Eyes
        walker.transform().translateLocal({0, 0, 0.05f});
        rt.frame(Time::kPhysicsStep);
    }
    state.counters["objects"] = n;
    state.counters["spacing_m"] = spacing;
}

}  // namespace

// Fighters 2 m apart stand in a crowd (each sensing sphere holds about 12 capsules and 28
// spheres); 5 m apart is a street (each sphere touches its 8 nearest spheres only).
// rays:0 leaves the eyes shut, to tell the step's cost from the rays'.
BENCHMARK(PhysicsFrame)
    ->ArgsProduct({{100, 1000}, {2, 5}, {1, 0}})
    ->ArgNames({"n", "spacing", "rays"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
