// Bringing Bullet up to date with the scene before each step and each ray, and the bodies'
// poses back into the scene after each step.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/WorldImpl.h"

#include <algorithm>
#include <utility>

namespace engine {

using namespace bullet;

namespace {

constexpr float kFriction = 0.6f;     // fighters stop soon after a push instead of gliding
constexpr float kRestitution = 0.0f;  // nothing in a street fight bounces
constexpr float kMinMass = 1e-3f;     // kg
// Moves by game code shorter than this share of the body's half width only push it a little
// into a wall, and the contact solver puts it back on its own side: not worth a sweep.
constexpr float kSweepShare = 0.25f;
constexpr float kPlacement = 2.0f;  // metres in one step: a body put somewhere, not walked there
// Pushes: a step that could carry a body's middle past the middle of a thin wall (its half
// width plus half the thinnest wall's depth) is swept by Bullet itself, with a ball a little
// smaller than the body. Slower bodies are the contact solver's alone.
constexpr float kThinWallHalfDepth = 0.1f;  // metres
constexpr float kCcdBall = 0.8f;

bool isLive(const Component& c) { return !c.destroyed() && c.gameObject().activeInHierarchy(); }

bool hiddenFromRays(const Component& c) { return c.gameObject().layer == layers::IgnoreRaycast; }

BodySettings settingsOf(const RigidBody& rb) {
    BodySettings s;
    s.mass = std::max(rb.mass, kMinMass);
    s.kinematic = rb.isKinematic();
    s.gravity = rb.useGravity;
    s.angularFactor = {rb.freezeRotationX ? 0 : 1, rb.freezeRotationY ? 0 : 1, rb.freezeRotationZ ? 0 : 1};
    s.drag = std::clamp(rb.drag, 0.0f, 1.0f);
    s.angularDrag = std::clamp(rb.angularDrag, 0.0f, 1.0f);
    return s;
}

void place(btCollisionObject& o, const Transform& t, Vec3 offset) {
    const btTransform pose = poseOf(t) * btTransform(btQuaternion::getIdentity(), toBt(offset));
    o.setWorldTransform(pose);
    // Also the interpolation pose: a teleport must not look like a fast move.
    o.setInterpolationWorldTransform(pose);
}

}  // namespace

void BulletWorld::Impl::sync(bool beforeStep) {
    dirty = false;
    dropFreed();
    for (auto& b : bodies) {
        b->live = isLive(*b->component);
        b->wanted.clear();
    }
    for (auto& c : colliders) placeCollider(*c);
    for (auto& b : bodies) syncBody(*b, beforeStep);
    for (auto& c : colliders) syncLone(*c);
    // After the colliders, so walls made or shown this frame stop the moves too.
    for (auto& b : bodies)
        if (b->moved) guardMove(*b);
}

void BulletWorld::Impl::placeCollider(ColliderEntry& c) {
    const Collider& collider = *c.component;
    const GameObject& o = collider.gameObject();
    c.live = isLive(collider);
    c.family = familyOf(o);
    const bool plane = collider.shape().kind == ColliderShape::Kind::Plane;
    if (c.live && plane && c.family) refusePlane(c);
    BodyEntry* own = c.live ? liveBodyOn(o) : nullptr;
    // Solid colliders on a body's own object are its shape; everything else stands alone.
    c.home = own && !collider.isTrigger() && !plane ? own : nullptr;
    if (c.home) c.home->wanted.push_back({c.id, scaled(collider.shape(), o.transform().lossyScale())});
}

void BulletWorld::Impl::refusePlane(ColliderEntry& c) {
    // Bullet keeps a plane still; one carried by a body would leave the body behind.
    c.live = false;
    if (!std::exchange(c.refused, true))
        debugLog("PlaneCollider on '" + c.component->gameObject().name + "': a plane cannot move with a rigid body; it touches nothing");
}

void BulletWorld::Impl::syncBody(BodyEntry& b, bool beforeStep) {
    if (!b.live || liveBodyOn(b.component->gameObject()) != &b) {  // a second body on one object stays out
        removeFromWorld(b);
        return;
    }
    const BodySettings settings = settingsOf(*b.component);
    const Transform& t = b.component->transform();
    if (!b.body || !(settings == b.applied) || !(b.wanted == b.parts)) {
        rebuildBody(b, settings);
    } else if (!b.inWorld || t.version() != b.seenVersion) {
        b.moved = b.inWorld && !b.applied.kinematic;
        if (b.moved) b.movedFrom = b.body->getWorldTransform();
        place(*b.body, t, b.shape.offset);
        b.seenVersion = t.version();
        if (!b.applied.kinematic) b.body->activate(true);
        addToWorld(b);
    }
    if (!beforeStep) return;
    if (!b.applied.kinematic && (b.pendingForce != Vec3{0} || b.pendingTorque != Vec3{0})) {
        b.body->activate(true);
        b.body->applyCentralForce(toBt(b.pendingForce));
        b.body->applyTorque(toBt(b.pendingTorque));
    }
    b.pendingForce = b.pendingTorque = Vec3{0};
}

void BulletWorld::Impl::rebuildBody(BodyEntry& b, const BodySettings& settings) {
    // A fresh Bullet body is the plain way to change mass, kinematic flag or shape: motion
    // carries over between dynamic states; a kinematic body stands still.
    const bool keepMotion = b.body && !b.applied.kinematic && !settings.kinematic;
    const btVector3 v = keepMotion ? b.body->getLinearVelocity() : toBt(settings.kinematic ? Vec3{0} : b.pendingVelocity);
    const btVector3 w = keepMotion ? b.body->getAngularVelocity() : btVector3(0, 0, 0);
    removeFromWorld(b);
    b.body.reset();
    if (!b.shape.root || !(b.wanted == b.parts)) {
        std::vector<ScaledShape> shapes;
        b.owner.children.clear();
        for (const BodyPart& p : b.wanted) {
            shapes.push_back(p.shape);
            b.owner.children.push_back(p.collider);
        }
        b.shape = makeBodyShape(shapes);
        b.sweep = makeSweepShape(shapes);
        b.parts = b.wanted;
    }
    const float mass = settings.kinematic ? 0 : settings.mass;
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && !b.parts.empty()) b.shape.root->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.root.get(), inertia);
    info.m_friction = kFriction;
    info.m_restitution = kRestitution;
    info.m_linearDamping = settings.drag;
    info.m_angularDamping = settings.angularDrag;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b.owner);
    if (settings.kinematic) {
        b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        b.body->setActivationState(DISABLE_DEACTIVATION);
    } else {
        b.body->setAngularFactor(toBt(settings.angularFactor));
        b.body->setLinearVelocity(v);
        b.body->setAngularVelocity(w * toBt(settings.angularFactor));
        if (b.sweep.radius > 0) {
            b.body->setCcdMotionThreshold(b.sweep.radius + kThinWallHalfDepth);
            b.body->setCcdSweptSphereRadius(kCcdBall * b.sweep.radius);
        }
    }
    if (!settings.gravity) b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.applied = settings;
    b.pendingVelocity = Vec3{0};
    b.moved = false;
    place(*b.body, b.component->transform(), b.shape.offset);
    b.seenVersion = b.component->transform().version();
    addToWorld(b);
}

void BulletWorld::Impl::guardMove(BodyEntry& b) {
    b.moved = false;
    if (!b.inWorld || b.applied.kinematic || b.sweep.parts.empty()) return;
    btTransform pose = b.body->getWorldTransform();
    const btVector3 to = pose.getOrigin();
    const btScalar length = (to - b.movedFrom.getOrigin()).length();
    if (length < kSweepShare * b.sweep.radius || length > kPlacement) return;
    btTransform from = pose;
    from.setOrigin(b.movedFrom.getOrigin());
    const SweepRules rules{b.body.get(), b.id, [this](BodyId id) { return kinematicFamily(id); }};
    const btVector3 reached = sweptOrigin(world, b.sweep, rules, from, to);
    if (reached == to) return;
    pose.setOrigin(reached);
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // Game code sees where its move really got to.
    Transform& t = b.component->transform();
    t.setPosition(toVec3((pose * btTransform(btQuaternion::getIdentity(), toBt(-b.shape.offset))).getOrigin()));
    b.seenVersion = t.version();
}

bool BulletWorld::Impl::kinematicFamily(BodyId id) const {
    for (const auto& b : bodies)
        if (b->id == id) return b->inWorld && b->applied.kinematic;
    return false;
}

void BulletWorld::Impl::syncLone(ColliderEntry& c) {
    if (!c.live || c.home) {
        removeFromWorld(c);
        if (c.home) c.object.reset();  // now part of its body's shape
        return;
    }
    const Collider& collider = *c.component;
    const Transform& t = collider.transform();
    const ScaledShape shape = scaled(collider.shape(), t.lossyScale());
    if (!c.object || !(shape == c.applied) || c.family != c.owner.family) {
        // Re-adding also makes Bullet ask PairFilter again about every pair.
        rebuildLone(c, shape);
    } else if ((!c.inWorld && !c.crowded) || t.version() != c.seenVersion) {  // one left out tries again once moved
        place(*c.object, t, c.shape.offset);
        c.seenVersion = t.version();
        c.owner.rayStale = true;
        addToWorld(c);
    }
    const int flags = c.object->getCollisionFlags();
    const int trigger = btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // Flipped in place: Bullet keeps reporting contacts, it just stops pushing.
    c.object->setCollisionFlags(collider.isTrigger() ? flags | trigger : flags & ~trigger);
}

void BulletWorld::Impl::rebuildLone(ColliderEntry& c, const ScaledShape& shape) {
    removeFromWorld(c);
    if (!c.object || !(shape == c.applied)) {
        c.object.reset();
        c.shape = makeLone(shape);
        c.applied = shape;
        c.object = std::make_unique<btCollisionObject>();
        c.object->setCollisionShape(c.shape.root.get());
        c.object->setUserPointer(&c.owner);
        c.object->setFriction(kFriction);
        c.object->setRestitution(kRestitution);
        // Moved only by its transform; kept awake so it keeps sensing bodies that sleep.
        c.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        c.object->setActivationState(DISABLE_DEACTIVATION);
    }
    c.owner.family = c.family;
    place(*c.object, c.component->transform(), c.shape.offset);
    c.seenVersion = c.component->transform().version();
    c.owner.rayStale = true;
    addToWorld(c);
}

void BulletWorld::Impl::readBack() {
    for (auto& b : bodies) {
        if (!b->inWorld || b->applied.kinematic) continue;
        // A sleeping body does not move: its resting pose is written once.
        const bool asleep = !b->body->isActive();
        if (asleep && b->settled) continue;
        b->settled = asleep;
        Transform& t = b->component->transform();
        const btTransform pose = b->body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), toBt(-b->shape.offset));
        t.setPosition(toVec3(pose.getOrigin()));
        t.setRotation(toQuat(pose.getRotation()));
        b->seenVersion = t.version();
    }
    aabbsStale = true;
}

void BulletWorld::Impl::followBodies(bool filedHidden) {
    // Trigger volumes and child colliders go where the step moved their bodies, for the rays
    // of this frame; the next step's sync would do it too. Those filed and still hidden from
    // rays (IgnoreRaycast) wait for it, or for a layer change: then only they follow.
    for (auto& c : colliders) {
        if (!c->inWorld) continue;
        const bool skipped = c->owner.rayHidden && hiddenFromRays(*c->component);
        if (filedHidden ? !c->owner.rayHidden : skipped) continue;
        const Transform& t = c->component->transform();
        if (t.version() == c->seenVersion) continue;
        place(*c->object, t, c->shape.offset);
        c->seenVersion = t.version();
        c->owner.rayStale = true;
    }
}

void BulletWorld::Impl::prepareQuery() {
    // One made visible since the step is filed by its pose: bring the hidden ones along first.
    if (rays.layersChanged()) followBodies(true);
    if (!dirty && !aabbsStale) return;
    if (dirty) sync(false);
    aabbsStale = false;
    // The rays' own trees; Bullet's broadphase fits its boxes itself at the start of each step.
    for (auto& b : bodies)
        if (b->inWorld) rays.refresh(*b->body, b->owner);
    // Lone colliders move only when placed (the street's walls never).
    for (auto& c : colliders)
        if (c->inWorld && c->owner.rayStale) rays.refresh(*c->object, c->owner);
    rays.tidy();
}

}  // namespace engine
