// engine/physics/bullet/Shapes.h — Bullet shapes from the colliders' plain descriptions.
#pragma once

#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

namespace engine::bullet {

/// A collider's shape with its object's scale folded in: what Bullet is given.
struct ScaledShape {
    ColliderShape shape;  ///< world metres
    bool operator==(const ScaledShape&) const = default;
};
ScaledShape scaled(const ColliderShape& shape, Vec3 scale);

/// The convex shape itself, centred on its own origin; null for a plane.
std::unique_ptr<btConvexShape> makeConvex(const ScaledShape& s);

/// Owns a collision shape and the parts a compound points at. The collision object sits at
/// its object's pose moved by `offset` (object axes): a single shape is placed at its centre
/// rather than wrapped in a compound, which would make Bullet use its slowest pair tests.
struct ShapeSet {
    std::unique_ptr<btCollisionShape> root;
    std::vector<std::unique_ptr<btCollisionShape>> parts;
    Vec3 offset{0};
};

/// One collider on its own; a plane is Bullet's plane through the origin, facing +y.
ShapeSet makeLone(const ScaledShape& s);
/// A body's solid colliders (never planes): one alone; several in a compound (child i = shapes[i]) about the
/// object's origin; an empty shape when none.
ShapeSet makeBodyShape(const std::vector<ScaledShape>& shapes);

}  // namespace engine::bullet
