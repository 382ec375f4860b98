/*
 * Passes a component's physics calls on to the BulletWorld of its scene, which is looked up again
 * on each call. awake() adds the body and onDestroy() removes it; enabling, disabling and
 * kinematic switches in between only call touch() on the world. In a scene without a world, reads
 * give zero and writes are dropped.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletWorld.h"

namespace engine {

void RigidBody::bind(Binding<RigidBody>& b) {
    b.field("mass", &RigidBody::mass)
        .field("drag", &RigidBody::drag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("useGravity", &RigidBody::useGravity)
        .field("isKinematic", &RigidBody::isKinematic_)
        .field("freezeRotationX", &RigidBody::freezeRotationX)
        .field("freezeRotationY", &RigidBody::freezeRotationY)
        .field("freezeRotationZ", &RigidBody::freezeRotationZ);
}

namespace {
// Null when the scene has no physics world, so each caller tests the result before using it.
BulletWorld* worldOf(const RigidBody& rb) { return BulletWorld::of(rb.scene()); }
}  // namespace

void RigidBody::awake() {
    // The Bullet body is made at the next physics step or ray cast, once the fields are set.
    if (auto* world = worldOf(*this)) world->add(*this);
    else warningLog("RigidBody on '" + gameObject().name + "': the scene has no physics world; it will not move");
}

void RigidBody::setKinematic(bool kinematic) {
    // Setting the value it already has ends here, without touching the world.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (auto* world = worldOf(*this)) world->touch();
}

void RigidBody::onEnable() {
    if (auto* world = worldOf(*this)) world->touch();
}

void RigidBody::onDisable() {
    if (auto* world = worldOf(*this)) world->touch();
}

void RigidBody::onDestroy() {
    if (auto* world = worldOf(*this)) world->remove(*this);
}

Vec3 RigidBody::velocity() const {
    auto* world = worldOf(*this);
    return world ? world->velocity(*this) : Vec3{0};
}

void RigidBody::setVelocity(Vec3 v) {
    if (auto* world = worldOf(*this)) world->setVelocity(*this, v);
}

Vec3 RigidBody::angularVelocity() const {
    auto* world = worldOf(*this);
    // The world keeps spin in radians per second and this class speaks degrees: π there reads as
    // 180 here. setAngularVelocity converts the other way.
    return world ? glm::degrees(world->angularVelocity(*this)) : Vec3{0};
}

void RigidBody::setAngularVelocity(Vec3 degreesPerSecond) {
    if (auto* world = worldOf(*this)) world->setAngularVelocity(*this, glm::radians(degreesPerSecond));
}

void RigidBody::addForce(Vec3 force) {
    if (auto* world = worldOf(*this)) world->addForce(*this, force);
}

// Only the rotation is applied, so scale and position do not alter the force: on an object turned
// 90° about y, a local (0, 0, 10) becomes (10, 0, 0).
void RigidBody::addRelativeForce(Vec3 localForce) { addForce(transform().rotation() * localForce); }

void RigidBody::addForceAtPosition(Vec3 force, Vec3 point) {
    if (auto* world = worldOf(*this)) world->addForceAtPosition(*this, force, point);
}

void RigidBody::addImpulse(Vec3 impulse) {
    if (auto* world = worldOf(*this)) world->addImpulse(*this, impulse);
}

}  // namespace engine
