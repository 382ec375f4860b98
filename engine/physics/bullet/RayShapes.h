// engine/physics/bullet/RayShapes.h — exact ray tests against the engine's collider shapes. Bullet's general convex cast (GJK) was most of a street frame's cost with one ray per
// fighter, and its cheaper sub-simplex cast was millimetres off on capsules; these are both
// exact and cheap.
#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine::bullet {

/// Distance along the unit direction `dir` from `origin` (both in the shape's own frame) to the
/// first point of the shape's surface, if the ray meets it in front of the origin. A ray that
/// starts inside a shape does not report it, as Bullet's own rays do not.
std::optional<btScalar> raySphere(const btVector3& origin, const btVector3& dir, btScalar radius);
std::optional<btScalar> rayBox(const btVector3& origin, const btVector3& dir, const btVector3& halfExtents);
/// A capsule along y: `halfHeight` is half the straight part, without the caps.
std::optional<btScalar> rayCapsule(const btVector3& origin, const btVector3& dir, btScalar radius, btScalar halfHeight);
/// The plane of points p with normal · p = constant, solid on the side away from the normal.
std::optional<btScalar> rayPlane(const btVector3& origin, const btVector3& dir, const btVector3& normal, btScalar constant);

/// The same for a shape as Bullet holds it, placed by `pose`; a compound reports its child
/// index in `part`. Shapes of other kinds are never hit.
std::optional<btScalar> rayShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                                 const btVector3& dir, int& part);

}  // namespace engine::bullet
