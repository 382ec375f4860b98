// engine/physics/bullet/WorldImpl.h — the inside of BulletWorld: the Bullet world and the
// entries of the scene's bodies and colliders, in the order they were registered.
#pragma once

#include "engine/physics/BulletWorld.h"
#include "engine/physics/bullet/Entries.h"
#include "engine/physics/bullet/PointerMap.h"
#include "engine/physics/bullet/RayQuery.h"
#include "engine/physics/bullet/StaticCrowd.h"
#include "engine/physics/bullet/TriggerTracker.h"

#include <unordered_map>

namespace engine::bullet {

/// Which pairs Bullet may even look at: our own rules instead of its group bits, which would
/// let kinematic and static objects never meet a sensing volume.
class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

    /// Pairs between two moving colliders there are now, kept by PairBudget.
    int movingPairs = 0;

private:
    bool withinBudget(const struct Owner& a, const struct Owner& b) const;
    mutable bool toldMoving_ = false;
    mutable bool toldStatic_ = false;
};

/// Told by Bullet of every pair made and ended, it keeps PairFilter's counts.
class PairBudget final : public btOverlappingPairCallback {
public:
    explicit PairBudget(PairFilter& filter) : filter_(filter) {}
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b) override;
    void* removeOverlappingPair(btBroadphaseProxy* a, btBroadphaseProxy* b, btDispatcher*) override;
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy*, btDispatcher*) override {}

private:
    void count(btBroadphaseProxy* a, btBroadphaseProxy* b, int change);
    PairFilter& filter_;
};

}  // namespace engine::bullet

namespace engine {

struct BulletWorld::Impl {
    explicit Impl(Scene& s);
    static btDefaultCollisionConstructionInfo poolSizes();
    ~Impl();

    // Bringing Bullet up to date with the scene (WorldSync.cpp).
    void sync(bool beforeStep);
    void dropFreed();
    void placeCollider(bullet::ColliderEntry& c);
    void refusePlane(bullet::ColliderEntry& c);
    void syncBody(bullet::BodyEntry& b, bool beforeStep);
    void rebuildBody(bullet::BodyEntry& b, const bullet::BodySettings& settings);
    void guardMove(bullet::BodyEntry& b);
    bool kinematicFamily(bullet::BodyId id) const;
    void syncLone(bullet::ColliderEntry& c);
    void rebuildLone(bullet::ColliderEntry& c, const bullet::ScaledShape& shape);
    void readBack();
    void followBodies(bool filedHidden = false);
    void prepareQuery();

    // Bookkeeping (BulletWorld.cpp).
    bullet::BodyEntry* liveBodyOn(const GameObject& o) const;
    bullet::BodyId familyOf(const GameObject& o) const;
    bullet::BodyEntry* entry(const RigidBody& body) const;
    Collider* colliderById(bullet::ColliderId id) const;
    void addToWorld(bullet::BodyEntry& b);
    void removeFromWorld(bullet::BodyEntry& b);
    void addToWorld(bullet::ColliderEntry& c);
    void removeFromWorld(bullet::ColliderEntry& c);
    void erase(bullet::BodyEntry& b);
    /// Forgets a collider; returns the exits of its trigger contacts.
    std::vector<bullet::TriggerEvent> erase(bullet::ColliderEntry& c);

    Scene& scene;
    btDefaultCollisionConfiguration configuration{poolSizes()};
    bullet::TriggerDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    bullet::PairFilter filter;
    bullet::PairBudget budget{filter};
    bullet::StaticCrowd crowd;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<bullet::BodyEntry>> bodies;
    std::vector<std::unique_ptr<bullet::ColliderEntry>> colliders;
    std::unordered_map<const RigidBody*, bullet::BodyEntry*> bodyByComponent;
    bullet::PointerMap<GameObject, bullet::BodyEntry> bodyByObject;
    std::unordered_map<const Collider*, bullet::ColliderEntry*> colliderByComponent;
    std::unordered_map<bullet::ColliderId, bullet::ColliderEntry*> colliderByIdMap;
    std::uint64_t nextId = 1;
    bullet::TriggerTracker triggers;
    std::vector<bullet::TriggerEvent> stepEvents;  // kept between steps
    bullet::RayQuery rays;
    bool aabbsStale = false;  // bodies moved by a step since Bullet last fitted their boxes
    bool dirty = true;        // registrations or flags changed since the last sync
};

}  // namespace engine
