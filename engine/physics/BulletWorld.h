// engine/physics/BulletWorld.h — a scene's physics world over Bullet. One world per scene,
// made by makePhysics; bodies join it in creation order, so runs are repeatable.
//
// Each fixed step: bring the world up to date with the scene (new, hidden, destroyed or moved
// objects, changed fields), step Bullet once, write the bodies' poses back, then hand out the
// trigger events of that step. A dynamic body that game code moved since the last step is
// swept there from where the step left it and stops, sliding, at solid static or kinematic
// colliders; one flung fast enough to skip through a thin wall in a step uses Bullet's
// continuous collision. Either way no body ends up beyond a wall it was pressed against.
//
// Rays see the world as the last step left it, plus every collider or body added, removed,
// shown, hidden or switched (trigger, kinematic) since. Transforms that game code moved after
// the step, and fields written directly, are seen from the next step on: checking every
// transform for each of a thousand rays a frame would cost more than the step itself. Components reach the world through BulletWorld::of(scene); game
// code normally goes through RigidBody, the colliders and raycast() instead.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

#include <memory>

namespace engine {

namespace bullet {
struct BodyEntry;
}

class Collider;
class RigidBody;
struct Ray;
struct RaycastHit;

class BulletWorld final : public ScenePhysics {
public:
    static constexpr float kGravity = -9.81f;  ///< m/s², along y
    /// Pairs of moving colliders that may overlap at once (a busy level has a few hundred).
    /// Each holds a contact manifold and is solved every step, so a thousand boxes on one spot
    /// would take gigabytes: past this, new overlaps are refused (those bodies pass through
    /// each other) until some part, with one line in the debug log.
    static constexpr int kMaxOverlappingPairs = 20000;
    /// Static colliders one moving collider may overlap at once, the same way.
    static constexpr int kMaxStaticPairsPerBody = 64;
    /// Static colliders (lone triggers included) a static one may overlap when it joins; the
    /// shipped levels have at most 13. One more on that spot stays out of the world (bodies
    /// and rays pass it, it senses nothing) until it moves, with one line in the debug log.
    static constexpr int kMaxStaticOverlaps = 256;

    explicit BulletWorld(Scene& scene);
    ~BulletWorld() override;
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    /// The scene's world, or null if the scene has none.
    static BulletWorld* of(const Scene& scene);

    void step(float seconds) override;
    RaycastHit raycast(const Ray& ray, const GameObject* ignore);
    /// Pairs of moving colliders whose boxes overlap now.
    int overlappingPairs() const;

    /// Something rays must see at once changed (a flag, shown or hidden).
    void touch();

    // Registration, by the components' own callbacks.
    void add(RigidBody& body);
    void remove(RigidBody& body);
    void add(Collider& collider);
    /// Ends the collider's trigger contacts at once, while both sides still exist.
    void remove(Collider& collider);

    // What RigidBody forwards.
    Vec3 velocity(const RigidBody& body) const;
    void setVelocity(const RigidBody& body, Vec3 v);
    Vec3 angularVelocity(const RigidBody& body) const;
    void setAngularVelocity(const RigidBody& body, Vec3 radiansPerSecond);
    void addForce(const RigidBody& body, Vec3 force);
    void addForceAtPosition(const RigidBody& body, Vec3 force, Vec3 point);
    void addImpulse(const RigidBody& body, Vec3 impulse);

    struct Impl;

private:
    // Bullet's world is made when the first body or collider joins: a menu never needs one.
    Impl& made();
    bullet::BodyEntry* entryOf(const RigidBody& body) const;

    Scene& scene_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
