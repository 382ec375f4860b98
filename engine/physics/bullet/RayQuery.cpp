#include "engine/physics/bullet/RayQuery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/bullet/Convert.h"

#include "engine/physics/bullet/RayShapes.h"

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

/// Walks the broadphase along a segment and keeps the closest exact hit among the shapes the
/// engine's rays may see.
class ClosestHit final : public btBroadphaseRayCallback {
public:
    ClosestHit(const btVector3& from, const btVector3& dir, btScalar length, const GameObject* ignore, BodyId family)
        : from_(from), dir_(dir), best_(length), ignore_(ignore), family_(family) {
        const btVector3 to = from + dir * length;
        const btVector3 delta = to - from;
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = delta[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / delta[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = 1;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const Owner* owner = ownerOf(object);
        if (!owner || !seen(*owner)) return true;
        int part = -1;
        const auto t = rayShape(*object->getCollisionShape(), object->getWorldTransform(), from_, dir_, part);
        if (t && *t <= best_) {
            best_ = *t;
            hit = owner;
            this->part = part;
        }
        return true;
    }

    btScalar distance() const { return best_; }

    const Owner* hit = nullptr;
    int part = -1;

private:
    bool seen(const Owner& owner) const {
        if (!owner.object || owner.object->layer == layers::IgnoreRaycast) return false;
        if (family_ && owner.family == family_) return false;
        return !ignore_ || !related(*owner.object, *ignore_);
    }

    btVector3 from_, dir_;
    btScalar best_;
    const GameObject* ignore_;
    BodyId family_;
};

} // namespace

namespace {
RayResult castSegment(btCollisionWorld& world, const Ray& ray, Vec3 dir, float length, const GameObject* ignore,
                      BodyId ignoreFamily) {
    const btVector3 from = toBt(ray.origin);
    ClosestHit hit(from, toBt(dir), length, ignore, ignoreFamily);
    world.getBroadphase()->rayTest(from, from + toBt(dir) * length, hit);
    if (!hit.hit) return {};
    const float distance = static_cast<float>(hit.distance());
    return {hit.hit->colliderAt(hit.part), distance, ray.origin + dir * distance};
}
} // namespace

RayResult castRay(btCollisionWorld& world, const Ray& ray, const GameObject* ignore, BodyId ignoreFamily) {
    const Vec3 dir = glm::length(ray.direction) > 0 ? glm::normalize(ray.direction) : kForward;
    // A hit on the near segment is the closest of all; only a miss needs the long one, which
    // starts at the origin again because a segment never reports a shape it starts inside.
    if (RayResult near = castSegment(world, ray, dir, kNearRayLength, ignore, ignoreFamily); near.collider) return near;
    return castSegment(world, ray, dir, kRayLength, ignore, ignoreFamily);
}

} // namespace engine::bullet
