#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

RigidBody* Collider::attachedRigidBody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* body = t->gameObject().getComponent<RigidBody>()) return body;
    return nullptr;
}

void Collider::awake() {
    // Only registration here: the scene sets the fields after this, so Bullet's shape is made
    // at the next physics step or ray cast.
    if (auto* world = BulletWorld::of(scene())) world->add(*this);
    else warningLog(type().name + " on '" + gameObject().name + "': the scene has no physics world; it will touch nothing");
}

void Collider::setTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    if (auto* world = BulletWorld::of(scene())) world->touch();
}

void Collider::onEnable() {
    if (auto* world = BulletWorld::of(scene())) world->touch();
}

void Collider::onDisable() {
    if (auto* world = BulletWorld::of(scene())) world->touch();
}

void Collider::onDestroy() {
    if (auto* world = BulletWorld::of(scene())) world->remove(*this);
}

}  // namespace engine
