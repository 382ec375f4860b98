#include "engine/physics/bullet/RayQuery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/bullet/Convert.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine::bullet {

namespace {

bool isAncestor(const GameObject& maybeParent, const GameObject& o) {
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &maybeParent) return true;
    return false;
}

bool related(const GameObject& a, const GameObject& b) {
    return &a == &b || isAncestor(a, b) || isAncestor(b, a);
}

class ClosestHit final : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestHit(const btVector3& from, const btVector3& to, const GameObject* ignore, BodyId family)
        : ClosestRayResultCallback(from, to), ignore_(ignore), family_(family) {
        // The default sub-simplex cast was millimetres off on capsules.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Owner* owner = ownerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!owner || !owner->object || owner->object->layer == layers::IgnoreRaycast) return false;
        if (family_ && owner->family == family_) return false;
        return !ignore_ || !related(*owner->object, *ignore_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // Bullet calls this only for hits closer than the best so far.
        part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }

    int part = -1;

private:
    const GameObject* ignore_;
    BodyId family_;
};

} // namespace

namespace {
RayResult castSegment(const btCollisionWorld& world, const Ray& ray, Vec3 dir, float length, const GameObject* ignore,
                      BodyId ignoreFamily) {
    const btVector3 from = toBt(ray.origin);
    const btVector3 to = toBt(ray.origin + dir * length);
    ClosestHit hit(from, to, ignore, ignoreFamily);
    world.rayTest(from, to, hit);
    const Owner* owner = ownerOf(hit.m_collisionObject);
    if (!hit.hasHit() || !owner) return {};
    return {owner->colliderAt(hit.part), hit.m_closestHitFraction * length, toVec3(hit.m_hitPointWorld)};
}
} // namespace

RayResult castRay(const btCollisionWorld& world, const Ray& ray, const GameObject* ignore, BodyId ignoreFamily) {
    const Vec3 dir = glm::length(ray.direction) > 0 ? glm::normalize(ray.direction) : kForward;
    // A hit on the near segment is the closest of all; only a miss needs the long one, which
    // starts at the origin again because a segment never reports a shape it starts inside.
    if (RayResult near = castSegment(world, ray, dir, kNearRayLength, ignore, ignoreFamily); near.collider) return near;
    return castSegment(world, ray, dir, kRayLength, ignore, ignoreFamily);
}

} // namespace engine::bullet
