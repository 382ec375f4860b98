// engine/core/Math.h — the engine's space: metres, y up, x right, z forward, degrees at every
// interface. A yaw of +90° turns forward (+z) into right (+x).
#pragma once

#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Rotation from Euler angles in degrees, applied z first, then x, then y.
Quat eulerDegrees(Vec3 degrees);
inline Quat eulerDegrees(float x, float y, float z) { return eulerDegrees(Vec3{x, y, z}); }

/// Euler angles in degrees (each in (-180, 180]) that eulerDegrees turns back into q.
Vec3 toEulerDegrees(Quat q);

/// Normalized linear interpolation taking the shorter way; t is clamped to [0, 1].
Quat nlerp(Quat from, Quat to, float t);

/// Linear interpolation of positions; t is clamped to [0, 1].
Vec3 lerp(Vec3 from, Vec3 to, float t);

/// The rotation whose forward axis points along `direction` with world up kept up.
/// A zero or vertical direction keeps `fallback`.
Quat lookRotation(Vec3 direction, Quat fallback = Quat{1, 0, 0, 0});

/// Real to 32-bit integer: nearest whole number, halves away from zero (2.5 → 3, −2.5 → −3).
int roundToInt(float value);

}  // namespace engine
