#include "engine/physics/BulletWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/RayQuery.h"
#include "engine/physics/bullet/WorldImpl.h"

#include <algorithm>

namespace engine {

using namespace bullet;

namespace {
constexpr int kPooledPairs = 1024;      // solid pairs a scene touches before Bullet allocates more
constexpr btScalar kLeafMargin = 0.2f;  // metres
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Owner* oa = ownerOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Owner* ob = ownerOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!oa || !ob) return true;
    // Two static colliders never meet; nor do the parts of one body.
    if (!(oa->family || ob->family) || oa->family == ob->family) return false;
    return withinBudget(*oa, *ob);
}

// Moving pairs share one budget for the world; a pair with a static collider counts against
// the moving side only, with room of its own, so a body never falls through the ground
// because a pile elsewhere used the world's budget up.
bool PairFilter::withinBudget(const Owner& a, const Owner& b) const {
    if (a.family && b.family) {
        if (movingPairs < BulletWorld::kMaxOverlappingPairs) return true;
        if (!toldMoving_)
            debugLog("physics: more than " + std::to_string(BulletWorld::kMaxOverlappingPairs) +
                     " pairs of bodies overlap at once; further overlaps are ignored until some part");
        toldMoving_ = true;
        return false;
    }
    const Owner& moving = a.family ? a : b;
    if (moving.staticPairs < BulletWorld::kMaxStaticPairsPerBody) return true;
    if (!toldStatic_)
        debugLog("physics: a body overlaps more than " + std::to_string(BulletWorld::kMaxStaticPairsPerBody) +
                 " static colliders at once; further overlaps are ignored until some part");
    toldStatic_ = true;
    return false;
}

btBroadphasePair* PairBudget::addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) {
    count(a, b, 1);
    return nullptr;
}

void* PairBudget::removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) {
    count(a, b, -1);
    return nullptr;
}

void PairBudget::count(btBroadphaseProxy* a, btBroadphaseProxy* b, int change) {
    const Owner* oa = ownerOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Owner* ob = ownerOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!oa || !ob) return;
    if (oa->family && ob->family) filter_.movingPairs += change;
    else if (oa->family) oa->staticPairs += change;
    else if (ob->family) ob->staticPairs += change;
}

btDefaultCollisionConstructionInfo BulletWorld::Impl::poolSizes() {
    btDefaultCollisionConstructionInfo info;
    // Bullet's 4096 of each were 4 MB to lay out for every scene; trigger pairs no longer use
    // them, and past the pool Bullet simply allocates.
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return info;
}

BulletWorld::Impl::Impl(Scene& s) : scene(s) {
    // How far a box may move inside its broadphase leaf before Bullet searches its pairs
    // again (Bullet's own 5 cm: a fighter walking at 2 m/s searched every other step). A
    // process-wide setting of Bullet's; every world here wants the same.
    gDbvtMargin = kLeafMargin;
    world.setGravity(btVector3(0, kGravity, 0));
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.getPairCache()->setInternalGhostPairCallback(&budget);
}

BulletWorld::Impl::~Impl() {
    // Bullet's world reads its objects when it goes: take them out first.
    for (auto& c : colliders) removeFromWorld(*c);
    for (auto& b : bodies) removeFromWorld(*b);
}

BulletWorld::BulletWorld(Scene& scene) : scene_(scene) {
    // A world plugged into a scene that already has objects takes them in.
    for (auto& o : scene.objects())
        for (auto& c : o->components()) {
            if (c->destroyed()) continue;
            if (auto* body = dynamic_cast<RigidBody*>(c.get())) add(*body);
            if (auto* collider = dynamic_cast<Collider*>(c.get())) add(*collider);
        }
}

BulletWorld::~BulletWorld() = default;

BulletWorld* BulletWorld::of(const Scene& scene) { return dynamic_cast<BulletWorld*>(scene.physics()); }

BulletWorld::Impl& BulletWorld::made() {
    if (!impl_) impl_ = std::make_unique<Impl>(scene_);
    return *impl_;
}

BodyEntry* BulletWorld::entryOf(const RigidBody& body) const { return impl_ ? impl_->entry(body) : nullptr; }

void BulletWorld::step(float seconds) {
    if (!impl_) return;  // nothing has joined yet
    impl_->sync(true);
    impl_->dispatcher.touching.clear();
    // One fixed step per call, no substeps: a force then acts during exactly this step.
    impl_->world.stepSimulation(seconds, 0);
    impl_->readBack();
    impl_->followBodies();
    std::vector<TriggerEvent>& events = impl_->stepEvents;
    events.clear();
    impl_->triggers.update(
        impl_->dispatcher.touching, [this](ColliderId id) { return impl_->colliderById(id); }, events);
    dispatch(events);
}

RaycastHit BulletWorld::raycast(const Ray& ray, const GameObject* ignore) {
    if (!impl_) return {};
    impl_->prepareQuery();
    const RayResult r = impl_->rays.cast(ray, ignore, ignore ? impl_->familyOf(*ignore) : 0);
    Collider* hit = impl_->colliderById(r.collider);
    if (!hit) return {};
    return {Ref<Collider>(hit), r.distance, r.point};
}

int BulletWorld::overlappingPairs() const {
    return impl_ ? impl_->filter.movingPairs : 0;
}

// ---- registration ----

void BulletWorld::touch() {
    if (impl_) impl_->dirty = true;
}

void BulletWorld::add(RigidBody& body) {
    Impl& w = made();
    if (w.bodyByComponent.count(&body)) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->component = &body;
    entry->key = &body;
    entry->id = w.nextId++;
    entry->owner.object = &body.gameObject();
    entry->owner.family = entry->id;
    if (!w.bodyByObject.insert(&body.gameObject(), entry.get()))
        warningLog("RigidBody on '" + body.gameObject().name + "': the object already has a rigid body; this one is ignored");
    w.bodyByComponent[&body] = entry.get();
    w.bodies.push_back(std::move(entry));
    w.dirty = true;
}

void BulletWorld::remove(RigidBody& body) {
    if (BodyEntry* b = entryOf(body)) impl_->erase(*b);
}

void BulletWorld::add(Collider& collider) {
    Impl& w = made();
    if (w.colliderByComponent.count(&collider)) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->component = &collider;
    entry->key = &collider;
    entry->id = w.nextId++;
    entry->owner.object = &collider.gameObject();
    entry->owner.collider = entry->id;
    w.colliderByComponent[&collider] = entry.get();
    w.colliderByIdMap[entry->id] = entry.get();
    w.colliders.push_back(std::move(entry));
    w.dirty = true;
}

void BulletWorld::remove(Collider& collider) {
    if (!impl_) return;
    auto it = impl_->colliderByComponent.find(&collider);
    if (it == impl_->colliderByComponent.end()) return;
    // The collider is still alive here (its object goes after every onDestroy), so the other
    // side can be told.
    dispatch(impl_->erase(*it->second));
}

// ---- what RigidBody forwards ----

Vec3 BulletWorld::velocity(const RigidBody& body) const {
    const BodyEntry* b = entryOf(body);
    if (!b || body.isKinematic()) return Vec3{0};
    return b->body ? toVec3(b->body->getLinearVelocity()) : b->pendingVelocity;
}

void BulletWorld::setVelocity(const RigidBody& body, Vec3 v) {
    BodyEntry* b = entryOf(body);
    if (!b || body.isKinematic()) return;
    b->pendingVelocity = v;
    if (!b->body || b->applied.kinematic) return;
    b->body->setLinearVelocity(toBt(v));
    b->body->activate(true);
}

Vec3 BulletWorld::angularVelocity(const RigidBody& body) const {
    const BodyEntry* b = entryOf(body);
    if (!b || !b->body || body.isKinematic()) return Vec3{0};
    return toVec3(b->body->getAngularVelocity());
}

void BulletWorld::setAngularVelocity(const RigidBody& body, Vec3 radiansPerSecond) {
    BodyEntry* b = entryOf(body);
    if (!b || !b->body || body.isKinematic() || b->applied.kinematic) return;
    b->body->setAngularVelocity(toBt(radiansPerSecond));
    b->body->activate(true);
}

void BulletWorld::addForce(const RigidBody& body, Vec3 force) {
    if (BodyEntry* b = entryOf(body)) b->pendingForce += force;
}

void BulletWorld::addForceAtPosition(const RigidBody& body, Vec3 force, Vec3 point) {
    BodyEntry* b = entryOf(body);
    if (!b) return;
    // The body turns about its centre of mass: the middle of its shape.
    const Vec3 centre = b->body ? toVec3(b->body->getCenterOfMassPosition()) : body.transform().position();
    b->pendingForce += force;
    b->pendingTorque += glm::cross(point - centre, force);
}

void BulletWorld::addImpulse(const RigidBody& body, Vec3 impulse) {
    BodyEntry* b = entryOf(body);
    if (!b || body.isKinematic()) return;
    if (!b->body) {
        b->pendingVelocity += impulse / std::max(body.mass, 1e-6f);
        return;
    }
    if (b->applied.kinematic) return;
    b->body->applyCentralImpulse(toBt(impulse));
    b->body->activate(true);
}

// ---- bookkeeping ----

BodyEntry* BulletWorld::Impl::entry(const RigidBody& body) const {
    auto it = bodyByComponent.find(&body);
    return it == bodyByComponent.end() ? nullptr : it->second;
}

BodyEntry* BulletWorld::Impl::liveBodyOn(const GameObject& o) const {
    BodyEntry* b = bodyByObject.find(&o);
    return b && b->live ? b : nullptr;
}

BodyId BulletWorld::Impl::familyOf(const GameObject& o) const {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (const BodyEntry* b = liveBodyOn(t->gameObject())) return b->id;
    return 0;
}

Collider* BulletWorld::Impl::colliderById(ColliderId id) const {
    auto it = colliderByIdMap.find(id);
    return it == colliderByIdMap.end() ? nullptr : it->second->component.get();
}

void BulletWorld::Impl::erase(BodyEntry& b) {
    dirty = true;
    removeFromWorld(b);
    bodyByComponent.erase(b.key);
    bodyByObject.erase(b.owner.object, &b);
    std::erase_if(bodies, [&b](const auto& e) { return e.get() == &b; });
}

std::vector<TriggerEvent> BulletWorld::Impl::erase(ColliderEntry& c) {
    std::vector<TriggerEvent> exits;
    dirty = true;
    removeFromWorld(c);
    triggers.forget(
        c.id, [this](ColliderId id) { return colliderById(id); }, exits);
    colliderByIdMap.erase(c.id);
    colliderByComponent.erase(c.key);
    std::erase_if(colliders, [&c](const auto& e) { return e.get() == &c; });
    return exits;
}

void BulletWorld::Impl::dropFreed() {
    std::vector<BodyEntry*> deadBodies;
    for (auto& b : bodies)
        if (!b->component) deadBodies.push_back(b.get());
    for (BodyEntry* b : deadBodies) erase(*b);
    std::vector<ColliderEntry*> deadColliders;
    for (auto& c : colliders)
        if (!c->component) deadColliders.push_back(c.get());
    for (ColliderEntry* c : deadColliders) erase(*c);  // nobody is left to tell
}

void BulletWorld::Impl::addToWorld(BodyEntry& b) {
    if (b.inWorld || !b.body) return;
    // Explicit bits of our own; PairFilter makes the real decision.
    world.addRigidBody(b.body.get(), 1, -1);
    if (!b.applied.gravity) b.body->setGravity(btVector3(0, 0, 0));
    rays.insert(*b.body, b.owner);
    b.inWorld = true;
}

void BulletWorld::Impl::removeFromWorld(BodyEntry& b) {
    if (!b.inWorld) return;
    world.removeRigidBody(b.body.get());
    rays.remove(b.owner);
    b.inWorld = false;
}

void BulletWorld::Impl::addToWorld(ColliderEntry& c) {
    if (c.inWorld || !c.object) return;
    // A plane's box holds every static collider there is: it is no pile.
    const bool plane = c.applied.shape.kind == ColliderShape::Kind::Plane;
    c.crowded = !c.owner.family && !plane && !crowd.roomFor(broadphase, *c.object);
    if (c.crowded) return;
    world.addCollisionObject(c.object.get(), 1, -1);
    rays.insert(*c.object, c.owner);
    c.inWorld = true;
}

void BulletWorld::Impl::removeFromWorld(ColliderEntry& c) {
    if (!c.inWorld) return;
    world.removeCollisionObject(c.object.get());
    rays.remove(c.owner);
    c.inWorld = false;
}

}  // namespace engine
