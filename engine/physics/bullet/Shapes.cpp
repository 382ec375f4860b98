/*
 * Turns plain collider descriptions into Bullet collision shapes. The object's scale is folded in
 * first, then makeConvex builds a box, sphere or capsule from the result. The two ShapeSet
 * builders share it: a lone shape leaves its centre in the set's offset, while several become
 * children of a compound, each placed at its own centre.
 */
#include "engine/physics/bullet/Shapes.h"

#include "engine/physics/bullet/Convert.h"

#include <algorithm>
#include <cmath>

namespace engine::bullet {

namespace {
constexpr float kSmallest = 1e-3f;  // metres; Bullet misbehaves with empty shapes

float atLeast(float v) { return std::max(std::fabs(v), kSmallest); }

btTransform offset(Vec3 center) { return btTransform(btQuaternion::getIdentity(), toBt(center)); }
}  // namespace

ScaledShape scaled(const ColliderShape& shape, Vec3 scale) {
    const Vec3 s = glm::abs(scale);
    ColliderShape out = shape;
    // The centre keeps the sign of the scale while sizes drop it: with an x scale of -2, a centre
    // at x 1 moves to -2 and a box width of 3 becomes 6.
    out.center = shape.center * scale;
    switch (shape.kind) {
    case ColliderShape::Kind::Box: out.size = shape.size * s; break;
    // The largest axis wins so that the shape stays round: radius 0.5 under scale (1, 3, 2)
    // becomes 1.5.
    case ColliderShape::Kind::Sphere: out.size = {shape.size.x * std::max({s.x, s.y, s.z}), 0, 0}; break;
    case ColliderShape::Kind::Capsule: out.size = {shape.size.x * std::max(s.x, s.z), shape.size.y * s.y, 0}; break;
    case ColliderShape::Kind::Plane: break;  // endless either way
    }
    return {out};
}

std::unique_ptr<btConvexShape> makeConvex(const ScaledShape& s) {
    const Vec3 size = s.shape.size;
    switch (s.shape.kind) {
    case ColliderShape::Kind::Box:
        return std::make_unique<btBoxShape>(btVector3(atLeast(size.x), atLeast(size.y), atLeast(size.z)) * 0.5f);
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(atLeast(size.x));
    case ColliderShape::Kind::Capsule: {
        // Bullet's height is the straight part only; ours includes both caps.
        const float radius = atLeast(size.x);
        // Height 2 with radius 0.5 leaves a straight part of 1; height 0.8 would give -0.2, so it
        // stops at 0 and only the two caps remain.
        return std::make_unique<btCapsuleShape>(radius, std::max(std::fabs(size.y) - 2 * radius, 0.0f));
    }
    case ColliderShape::Kind::Plane: break;  // not convex
    }
    return nullptr;
}

ShapeSet makeLone(const ScaledShape& s) {
    ShapeSet set;
    if (s.shape.kind == ColliderShape::Kind::Plane) set.root = std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0);
    else set.root = makeConvex(s);
    set.offset = s.shape.center;
    return set;
}

ShapeSet makeBodyShape(const std::vector<ScaledShape>& shapes) {
    if (shapes.size() == 1) return makeLone(shapes.front());
    ShapeSet set;
    if (shapes.empty()) {
        set.root = std::make_unique<btEmptyShape>();
        return set;
    }
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(shapes.size()));
    for (const ScaledShape& s : shapes) {
        auto convex = makeConvex(s);
        // Contacts name a child by its index, so children must keep the order of `shapes`. The
        // compound holds raw pointers only, hence `parts`.
        compound->addChildShape(offset(s.shape.center), convex.get());
        set.parts.push_back(std::move(convex));
    }
    set.root = std::move(compound);
    return set;
}

}  // namespace engine::bullet
