// engine/physics/bullet/RayQuery.h — the closest hit along a ray, with the engine's skips.
#pragma once

#include "engine/core/Camera.h"
#include "engine/physics/bullet/Owner.h"

namespace engine::bullet {

/// "Without length limit": Bullet's rays are segments, so a world-sized one.
inline constexpr float kRayLength = 1e4f;
/// Tried first: Bullet tests every shape whose box a segment crosses, and most rays of a
/// street fight end within this.
inline constexpr float kNearRayLength = 32;

struct RayResult {
    ColliderId collider = 0;  ///< 0 on a miss
    float distance = 0;       ///< metres from the origin
    Vec3 point{0};
};

/// Skips the IgnoreRaycast layer, `ignore` with its parents and descendants, and everything
/// moving with body `ignoreFamily` (when not 0).
RayResult castRay(btCollisionWorld& world, const Ray& ray, const GameObject* ignore, BodyId ignoreFamily);

} // namespace engine::bullet
