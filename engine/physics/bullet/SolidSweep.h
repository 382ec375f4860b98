// engine/physics/bullet/SolidSweep.h — keeps a dynamic body that game code moves by its
// transform from passing through walls: a thinner core of its shape is swept from where the
// last step left it to where it was put, and stops (sliding along) at the first solid static or
// kinematic collider. Triggers and other dynamic bodies do not stop it.
#pragma once

#include "engine/physics/bullet/Owner.h"
#include "engine/physics/bullet/Shapes.h"

#include <functional>

#include <memory>
#include <vector>

namespace engine::bullet {

/// The thinner copies of a body's solid parts that are swept, and how far the body may move
/// before a sweep is worth it.
struct SweepShape {
    struct Part {
        std::unique_ptr<btConvexShape> shape;
        btTransform local;  ///< relative to the body's collision object
    };
    std::vector<Part> parts;
    float radius = 0;  ///< metres: the thinnest part's half width
};

/// Sweep shapes for a body whose shape is `shapes` (as makeBodyShape was given them).
SweepShape makeSweepShape(const std::vector<ScaledShape>& shapes);

/// Which collision objects stop a swept body.
struct SweepRules {
    const btCollisionObject* self = nullptr;
    BodyId family = 0;
    /// True when the body `id` is kinematic: its colliders stop the sweep.
    std::function<bool(BodyId)> isKinematicBody;
};

/// Where a body at `from` may go on its way to `to` (both its collision object's poses, with
/// the same rotation): `to` itself when nothing solid is in the way.
btVector3 sweptOrigin(const btCollisionWorld& world, const SweepShape& sweep, const SweepRules& rules, const btTransform& from,
                      const btVector3& to);

}  // namespace engine::bullet
