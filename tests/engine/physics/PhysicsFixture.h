// tests/engine/physics/PhysicsFixture.h — a runtime with real Bullet physics, stepped one
// physics step per frame, and a journal of trigger events.
#pragma once

#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

/// Every trigger event seen, as "Receiver: enter Other/ColliderType".
inline std::vector<std::string> journal;

// Put on an object to journal the trigger events it receives. A sensor entering the ground plane
// writes "Sensor: enter Ground/PlaneCollider", with the receiver first, which is what seenBy()
// filters on.
struct TriggerLog : Component {
    void onTriggerEnter(Collider& c) override { note("enter", c); }
    void onTriggerStay(Collider& c) override { note("stay", c); }
    void onTriggerExit(Collider& c) override { note("exit", c); }
    void note(const char* what, Collider& c) {
        journal.push_back(gameObject().name + ": " + what + " " + c.gameObject().name + "/" + c.type().name);
    }
};

// Plugs the real physics factory into the runtime and leaves the other hooks at their defaults.
inline RuntimeHooks physicsHooks() {
    RuntimeHooks h;
    h.makePhysics = makePhysics;
    return h;
}

struct PhysicsTest : ::testing::Test {
    Runtime rt{physicsHooks()};

    // The journal is a global that outlives each fixture, so lines of an earlier test would stay
    // in it. A derived fixture with its own SetUp must call this one.
    void SetUp() override { journal.clear(); }
    Scene& scene() { return rt.scene(); }
    /// Frames of exactly one physics step each.
    void step(int steps = 1) { rt.run(steps, Time::kPhysicsStep); }

    /// `at` is local to `parent` when there is one.
    GameObject& make(const std::string& name, Vec3 at, Transform* parent = nullptr) {
        GameObject& o = scene().createObject(name, parent);
        o.transform().setLocalPosition(at);
        return o;
    }
    RigidBody& body(GameObject& o, bool gravity = true) {
        auto* rb = o.addComponent<RigidBody>();
        rb->useGravity = gravity;
        return *rb;
    }
    SphereCollider& sphere(GameObject& o, float radius, bool trigger = false) {
        auto* c = o.addComponent<SphereCollider>();
        c->radius = radius;
        c->setTrigger(trigger);
        return *c;
    }
    // By default the capsule spans y 0 to 2 over the object's origin: centre 1, half height 1. The
    // object's position is therefore at its feet.
    CapsuleCollider& capsule(GameObject& o, float radius = 0.5f, float height = 2, Vec3 center = {0, 1, 0}) {
        auto* c = o.addComponent<CapsuleCollider>();
        c->radius = radius;
        c->height = height;
        c->center = center;
        return *c;
    }
    BoxCollider& box(GameObject& o, Vec3 size, Vec3 center = Vec3{0}) {
        auto* c = o.addComponent<BoxCollider>();
        c->size = size;
        c->center = center;
        return *c;
    }
    // The box is 1 thick and centred at -0.5, so its top lies at y 0 and a unit box at rest on it
    // has its centre at 0.5.
    GameObject& ground() {
        GameObject& g = make("Ground", {0, -0.5f, 0});
        box(g, {100, 1, 100});
        return g;
    }
    /// The journal lines that start with `receiver`.
    std::vector<std::string> seenBy(const std::string& receiver) const {
        std::vector<std::string> out;
        // The match must begin at position 0, and the colon keeps "Ball" from also taking the
        // lines of "Ball2".
        for (const auto& line : journal)
            if (line.rfind(receiver + ":", 0) == 0) out.push_back(line);
        return out;
    }
};

using Lines = std::vector<std::string>;

}  // namespace physics_test
