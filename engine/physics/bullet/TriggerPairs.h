// engine/physics/bullet/TriggerPairs.h — trigger contacts decided by the engine itself.
//
// A trigger needs only "touching", not contact points, so a pair with a sensing sphere on one
// side is tested here (sphere against sphere, capsule or box, and each part of a body's
// compound) instead of through Bullet's contact manifolds, which cost most of a crowded step.
// Other trigger pairs (box or capsule triggers against boxes and capsules) and every solid
// pair still go through Bullet's own narrowphase.
#pragma once

#include "engine/physics/bullet/Owner.h"

#include <utility>
#include <vector>

namespace engine::bullet {

using ContactKey = std::pair<ColliderId, ColliderId>;  // smaller id first

/// Bullet's dispatcher, with the near callback that takes sphere trigger pairs aside.
class TriggerDispatcher final : public btCollisionDispatcher {
public:
    explicit TriggerDispatcher(btCollisionConfiguration* configuration);

    /// The trigger pairs touching in this step, those tested here and those Bullet decided
    /// (read from their manifolds), in Bullet's pair order; cleared by the caller before each step.
    std::vector<ContactKey> touching;

private:
    btManifoldArray manifolds_;  // scratch, kept between pairs
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
};

/// Whether a sphere of `radius` about `centre` touches the collision object: for each touched
/// part calls `touched(part index)` (-1 for a single shape) and returns true; returns false
/// when the object holds a shape this test does not know, so Bullet must decide (the parts
/// told before it are then to be dropped: one pass over a body's parts instead of two).
template <class Touched>
bool sphereAgainst(const btVector3& centre, btScalar radius, const btCollisionObject& other, Touched touched);

/// The distance test for one convex part placed by `pose`; false for shapes it does not know.
bool sphereTouchesPart(const btVector3& centre, btScalar radius, const btCollisionShape& part, const btTransform& pose,
                       bool& touching);

template <class Touched>
bool sphereAgainst(const btVector3& centre, btScalar radius, const btCollisionObject& other, Touched touched) {
    const btCollisionShape& shape = *other.getCollisionShape();
    const btTransform& pose = other.getWorldTransform();
    bool touching = false;
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        if (!sphereTouchesPart(centre, radius, shape, pose, touching)) return false;
        if (touching) touched(-1);
        return true;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        if (!sphereTouchesPart(centre, radius, *compound.getChildShape(i), pose * compound.getChildTransform(i), touching))
            return false;
        if (touching) touched(i);
    }
    return true;
}

}  // namespace engine::bullet
