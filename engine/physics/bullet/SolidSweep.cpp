#include "engine/physics/bullet/SolidSweep.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Owner.h"

#include <algorithm>
#include <cmath>

namespace engine::bullet {

namespace {

// The swept core is this share of the body's thinnest half width thinner all round: a body
// pressed into a wall's face is still the contact solver's to slide and push back out, as when
// it walks slowly, and only a move that would take its core into the wall is cut short.
constexpr float kSkinShare = 0.75f;
constexpr float kSmallestPart = 0.01f;  // metres
constexpr int kSlides = 3;              // hits a move may slide along before it stops
constexpr btScalar kGrazing = 1e-3f;    // moves along a surface, or away from it, go on

ScaledShape thinner(ScaledShape s, float skin) {
    ColliderShape& c = s.shape;
    switch (c.kind) {
    case ColliderShape::Kind::Box:
        c.size = glm::max(glm::abs(c.size) - Vec3{2 * skin}, Vec3{kSmallestPart});
        break;
    case ColliderShape::Kind::Sphere:
        c.size.x = std::max(std::fabs(c.size.x) - skin, kSmallestPart);
        break;
    case ColliderShape::Kind::Capsule:
        c.size.x = std::max(std::fabs(c.size.x) - skin, kSmallestPart);
        c.size.y = std::max(std::fabs(c.size.y) - 2 * skin, 2 * c.size.x);
        break;
    case ColliderShape::Kind::Plane: break;  // never part of a body
    }
    return s;
}

float halfWidth(const ColliderShape& c) {
    switch (c.kind) {
    case ColliderShape::Kind::Box: return 0.5f * std::min({std::fabs(c.size.x), std::fabs(c.size.y), std::fabs(c.size.z)});
    case ColliderShape::Kind::Sphere:
    case ColliderShape::Kind::Capsule: return std::fabs(c.size.x);
    case ColliderShape::Kind::Plane: break;
    }
    return 0;
}

/// The nearest hit that stops the move: solid, static or kinematic, not the body's own, and
/// met head-on rather than grazed or left behind.
class SolidHit final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SolidHit(const SweepRules& rules, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), rules_(rules), way_((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == rules_.self || !other->hasContactResponse()) return false;
        const Owner* owner = ownerOf(other);
        if (!owner || owner->family == 0) return true;  // the street itself
        if (owner->family == rules_.family) return false;
        return rules_.isKinematicBody && rules_.isKinematicBody(owner->family);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace ? hit.m_hitNormalLocal
                                                    : hit.m_hitCollisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
        if (normal.dot(way_) > -kGrazing) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(hit, normalInWorldSpace);
    }

private:
    const SweepRules& rules_;
    btVector3 way_;
};

struct Hit {
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};
};

Hit firstHit(const btCollisionWorld& world, const SweepShape& sweep, const SweepRules& rules, const btTransform& from,
             const btVector3& to) {
    Hit first;
    btTransform end = from;
    end.setOrigin(to);
    for (const SweepShape::Part& part : sweep.parts) {
        const btTransform a = from * part.local;
        const btTransform b = end * part.local;
        SolidHit hit(rules, a.getOrigin(), b.getOrigin());
        world.convexSweepTest(part.shape.get(), a, b, hit);
        if (hit.hasHit() && hit.m_closestHitFraction < first.fraction) first = {hit.m_closestHitFraction, hit.m_hitNormalWorld};
    }
    return first;
}

}  // namespace

SweepShape makeSweepShape(const std::vector<ScaledShape>& shapes) {
    SweepShape sweep;
    sweep.radius = shapes.empty() ? 0 : halfWidth(shapes.front().shape);
    for (const ScaledShape& s : shapes) sweep.radius = std::min(sweep.radius, halfWidth(s.shape));
    const float skin = kSkinShare * sweep.radius;
    for (const ScaledShape& s : shapes) {
        // A lone shape's collision object sits at its centre already.
        const Vec3 at = shapes.size() == 1 ? Vec3{0} : s.shape.center;
        sweep.parts.push_back({makeConvex(thinner(s, skin)), btTransform(btQuaternion::getIdentity(), toBt(at))});
    }
    // A core already pressed into a wall's face sees no wall ahead; its middle still does.
    if (!shapes.empty()) {
        const Vec3 middle = shapes.size() == 1 ? Vec3{0} : shapes.front().shape.center;
        sweep.parts.push_back({std::make_unique<btSphereShape>(kSmallestPart), btTransform(btQuaternion::getIdentity(), toBt(middle))});
    }
    return sweep;
}

btVector3 sweptOrigin(const btCollisionWorld& world, const SweepShape& sweep, const SweepRules& rules, const btTransform& from,
                      const btVector3& to) {
    btTransform at = from;
    btVector3 rest = to - from.getOrigin();
    for (int i = 0; i < kSlides && rest.length2() > SIMD_EPSILON; ++i) {
        const Hit hit = firstHit(world, sweep, rules, at, at.getOrigin() + rest);
        if (i == 0 && hit.fraction >= 1) return to;  // exactly where game code put it
        at.setOrigin(at.getOrigin() + rest * hit.fraction);
        if (hit.fraction >= 1) return at.getOrigin();
        // What is left of the move goes on along the surface.
        rest *= 1 - hit.fraction;
        rest -= hit.normal * rest.dot(hit.normal);
    }
    return at.getOrigin();
}

}  // namespace engine::bullet
