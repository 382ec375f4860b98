/*
 * Sorts each overlapping pair Bullet reports into one of three routes. Solid pairs go straight to
 * Bullet's default callback. Pairs with a sphere trigger are settled by distance tests on the
 * other object's parts, with no manifold built. Remaining trigger pairs, and those with a shape
 * the tests do not know, run through Bullet first and have their manifolds read afterwards. Both
 * trigger routes append id pairs to the same `touching` list.
 */
#include "engine/physics/bullet/TriggerPairs.h"

#include <algorithm>

namespace engine::bullet {

namespace {

bool isTrigger(const btCollisionObject& o) { return (o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0; }

bool isSphere(const btCollisionObject& o) { return o.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE; }

/// Frees what Bullet built for a pair that was solid until now.
void dropAlgorithm(btBroadphasePair& pair, btCollisionDispatcher& dispatcher) {
    if (!pair.m_algorithm) return;
    // The dispatcher hands out raw storage, so the destructor runs by hand before the memory goes
    // back. The pointer must then be cleared, as Bullet builds a new algorithm only when it finds
    // null.
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
}

/// Two static colliders never meet; nor do the parts of one body.
bool mayMeet(const Owner* a, const Owner* b) { return a && b && (a->family || b->family) && a->family != b->family; }

void add(std::vector<ContactKey>& out, ColliderId a, ColliderId b) {
    // Id 0 stands for no collider and is dropped. The smaller id goes first, so (7, 3) and (3, 7)
    // give the same key.
    if (a && b && a != b) out.push_back(std::minmax(a, b));
}

/// The sphere trigger pair's contacts, or false when Bullet must decide.
bool testDirectly(const btCollisionObject& sphere, const btCollisionObject& other, std::vector<ContactKey>& out) {
    const Owner* so = ownerOf(&sphere);
    const Owner* oo = ownerOf(&other);
    // True here means settled without a contact, so the pair is not handed on to Bullet.
    if (!mayMeet(so, oo)) return true;
    const ColliderId self = so->colliderAt(-1);
    const auto& shape = static_cast<const btSphereShape&>(*sphere.getCollisionShape());
    const std::size_t before = out.size();
    const bool known = sphereAgainst(sphere.getWorldTransform().getOrigin(), shape.getRadius(), other, [&](int part) {
        add(out, self, oo->colliderAt(part));
    });
    // Parts told before the unknown one are taken back, since Bullet's manifolds will report the
    // whole pair: with 5 keys before and 2 added, the list returns to 5.
    if (!known) out.resize(before);
    return known;
}

/// A trigger pair Bullet decided: its manifolds' points at distance ≤ 0.
void readManifolds(btBroadphasePair& pair, btManifoldArray& manifolds, std::vector<ContactKey>& out) {
    if (!pair.m_algorithm) return;
    // Bullet appends to this array, so the last pair's manifolds must go first; resizing to 0
    // keeps the storage.
    manifolds.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        const btPersistentManifold& m = *manifolds[i];
        const Owner* o0 = ownerOf(m.getBody0());
        const Owner* o1 = ownerOf(m.getBody1());
        if (!mayMeet(o0, o1)) continue;
        for (int p = 0; p < m.getNumContacts(); ++p) {
            const btManifoldPoint& pt = m.getContactPoint(p);
            // Bullet also keeps points that are close but still apart, at a positive distance.
            // Several points of one manifold may add the same key; TriggerTracker removes the
            // repeats.
            if (pt.getDistance() <= 0) add(out, o0->colliderAt(pt.m_index0), o1->colliderAt(pt.m_index1));
        }
    }
}

}  // namespace

// Works in the part's own space for capsules and boxes: find the nearest point of the core, then
// compare its distance with the summed radii. `touching` is written only when the result is true.
bool sphereTouchesPart(const btVector3& centre, btScalar radius, const btCollisionShape& part, const btTransform& pose,
                       bool& touching) {
    switch (part.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
        // As Bullet's own sphere pair: touching up to the sum of the radii.
        const btScalar reach = radius + static_cast<const btSphereShape&>(part).getRadius();
        touching = (centre - pose.getOrigin()).length() <= reach;
        return true;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(part);
        // The clamp below runs along y, so capsules lying on another axis are left to Bullet.
        if (capsule.getUpAxis() != 1) return false;
        const btVector3 local = pose.invXform(centre);
        // Nearest point on the capsule's inner segment. With half height 0.5 and radius 0.3, a
        // sphere of radius 0.2 at local (0.4, 0.9, 0) clamps to y 0.5; the distance is about 0.57,
        // over the reach of 0.5, so they do not touch.
        const btScalar along = std::clamp(local.y(), -capsule.getHalfHeight(), capsule.getHalfHeight());
        touching = (local - btVector3(0, along, 0)).length() <= radius + capsule.getRadius();
        return true;
    }
    case BOX_SHAPE_PROXYTYPE: {
        // As Bullet's sphere-box pair: the inner box grown by the collision margin, so the
        // corners and edges are rounded (by 4 cm) and the faces stay where they were.
        const auto& box = static_cast<const btBoxShape&>(part);
        const btVector3 half = box.getHalfExtentsWithoutMargin();
        const btVector3 local = pose.invXform(centre);
        const btVector3 nearest(std::clamp(local.x(), -half.x(), half.x()), std::clamp(local.y(), -half.y(), half.y()),
                                std::clamp(local.z(), -half.z(), half.z()));
        touching = (local - nearest).length() <= radius + box.getMargin();
        return true;
    }
    case STATIC_PLANE_PROXYTYPE: {
        // As Bullet's convex-plane pair: all below the plane is inside.
        const auto& plane = static_cast<const btStaticPlaneShape&>(part);
        // Only the rotation applies to the normal; the pose's origin is taken off the centre
        // instead.
        const btVector3 normal = pose.getBasis() * plane.getPlaneNormal();
        touching = normal.dot(centre - pose.getOrigin()) - plane.getPlaneConstant() <= radius;
        return true;
    }
    case EMPTY_SHAPE_PROXYTYPE:
        touching = false;
        return true;
    default:
        return false;
    }
}

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
    // Bullet takes a plain function pointer, which is why the callback is static and gets the
    // dispatcher as an argument.
    setNearCallback(&TriggerDispatcher::nearCallback);
}

void TriggerDispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto& a = *static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!isTrigger(a) && !isTrigger(b)) return defaultNearCallback(pair, dispatcher, info);
    // The cast holds because only this class's constructor installs the callback.
    auto& self = static_cast<TriggerDispatcher&>(dispatcher);
    const bool aIsSphere = isTrigger(a) && isSphere(a);
    const bool direct = aIsSphere || (isTrigger(b) && isSphere(b));
    // Bullet's default callback asks needsCollision itself, so the direct route has to ask too.
    // When both are sphere triggers, `a` is taken as the sphere and `b` as the other.
    if (direct && dispatcher.needsCollision(&a, &b) && testDirectly(aIsSphere ? a : b, aIsSphere ? b : a, self.touching)) {
        dropAlgorithm(pair, dispatcher);
        return;
    }
    defaultNearCallback(pair, dispatcher, info);
    // Must follow the default callback, which is what refreshes the manifolds read here.
    readManifolds(pair, self.manifolds_, self.touching);
}

}  // namespace engine::bullet
