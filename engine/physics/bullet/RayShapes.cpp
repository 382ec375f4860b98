/*
 * Solves ray hits in closed form, one function per kind of shape, each giving a distance or
 * nothing. rayShape carries the ray into the shape's own frame, picks the solver by Bullet's shape
 * type and calls itself for the children of a compound. Distances need no converting back, because
 * a pose only turns and moves. The direction must have unit length: raySphere relies on it by
 * leaving out a division.
 */
#include "engine/physics/bullet/RayShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::bullet {

namespace {
constexpr btScalar kParallel = btScalar(1e-9);

std::optional<btScalar> nearest(std::optional<btScalar> a, std::optional<btScalar> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}
}  // namespace

std::optional<btScalar> raySphere(const btVector3& origin, const btVector3& dir, btScalar radius) {
    if (origin.length2() <= radius * radius) return std::nullopt;  // starts inside
    // Solved about the ray's closest approach, so a far origin loses no precision.
    const btScalar closest = -origin.dot(dir);
    const btScalar disc = radius * radius - (origin + dir * closest).length2();
    if (disc < 0) return std::nullopt;
    // From (0, 0, -5) along +z at radius 1, closest is 5 and disc is 1, so t is 4.
    const btScalar t = closest - std::sqrt(disc);
    if (t < 0) return std::nullopt;  // behind
    return t;
}

std::optional<btScalar> rayBox(const btVector3& origin, const btVector3& dir, const btVector3& half) {
    bool inside = true;
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar leave = std::numeric_limits<btScalar>::infinity();
    for (int i = 0; i < 3; ++i) {
        inside = inside && std::fabs(origin[i]) <= half[i];
        // Nearly parallel to this pair of faces: instead of dividing by almost zero, the ray
        // misses outright or the axis sets no limit.
        if (std::fabs(dir[i]) < kParallel) {
            if (std::fabs(origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        btScalar t1 = (-half[i] - origin[i]) / dir[i];
        btScalar t2 = (half[i] - origin[i]) / dir[i];
        if (t1 > t2) std::swap(t1, t2);
        // The ray is in the box only while between all three pairs of faces, hence the latest
        // entry and the earliest exit.
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return std::nullopt;
    }
    if (inside || enter < 0) return std::nullopt;
    return enter;
}

std::optional<btScalar> rayCapsule(const btVector3& origin, const btVector3& dir, btScalar radius, btScalar halfHeight) {
    const btScalar along = std::clamp(origin.y(), -halfHeight, halfHeight);
    if ((origin - btVector3(0, along, 0)).length2() <= radius * radius) return std::nullopt;  // starts inside
    std::optional<btScalar> side;
    const btScalar a = dir.x() * dir.x() + dir.z() * dir.z();
    // A ray running almost straight along y is left to the caps, since a is a divisor below.
    if (a > kParallel) {
        const btScalar closest = -(origin.x() * dir.x() + origin.z() * dir.z()) / a;
        const btScalar px = origin.x() + dir.x() * closest, pz = origin.z() + dir.z() * closest;
        const btScalar disc = radius * radius - (px * px + pz * pz);
        if (disc >= 0) {
            // Dividing by a turns a horizontal length into distance along the ray: with dir (0.6,
            // 0.8, 0), a is 0.36 and a disc of 1 steps back 1 ÷ 0.6, about 1.67.
            const btScalar t = closest - std::sqrt(disc / a);
            if (t >= 0 && std::fabs(origin.y() + t * dir.y()) <= halfHeight) side = t;
        }
    }
    const btVector3 cap(0, halfHeight, 0);
    // Whole spheres serve as caps: their inner halves lie within the cylinder, so a hit there
    // never comes before the true surface.
    return nearest(side, nearest(raySphere(origin - cap, dir, radius), raySphere(origin + cap, dir, radius)));
}

std::optional<btScalar> rayPlane(const btVector3& origin, const btVector3& dir, const btVector3& normal, btScalar constant) {
    const btScalar height = normal.dot(origin) - constant;
    const btScalar closing = normal.dot(dir);
    if (height <= 0 || closing >= 0) return std::nullopt;  // starts below, or never comes down
    // A height of 2 with closing at -0.5 gives a distance of 4.
    return height / -closing;
}

std::optional<btScalar> rayShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                                 const btVector3& dir, int& part) {
    const btVector3 o = pose.invXform(origin);
    // A rotation's transpose is its inverse, and a direction takes no translation.
    const btVector3 d = pose.getBasis().transpose() * dir;
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        return raySphere(o, d, static_cast<const btSphereShape&>(shape).getRadius());
    case BOX_SHAPE_PROXYTYPE:
        return rayBox(o, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        return rayCapsule(o, d, capsule.getRadius(), capsule.getHalfHeight());
    }
    case STATIC_PLANE_PROXYTYPE: {
        const auto& plane = static_cast<const btStaticPlaneShape&>(shape);
        return rayPlane(o, d, plane.getPlaneNormal(), plane.getPlaneConstant());
    }
    case COMPOUND_SHAPE_PROXYTYPE: {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        std::optional<btScalar> best;
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            int ignored = -1;
            // The child gets the original ray because its combined pose already includes the
            // compound's. A nested compound's own index is dropped, so part names the direct
            // child.
            const auto t = rayShape(*compound.getChildShape(i), pose * compound.getChildTransform(i), origin, dir, ignored);
            if (t && (!best || *t < *best)) {
                best = t;
                part = i;
            }
        }
        return best;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace engine::bullet
