/*
 * Converts between Euler angles and quaternions, blends rotations and positions, and rounds to
 * integers. The rotation functions share one axis convention: matrix columns are right, up and
 * forward, and lookRotation builds them in the order toEulerDegrees reads them.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Quat eulerDegrees(Vec3 d) {
    const Vec3 r = glm::radians(d);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

Vec3 toEulerDegrees(Quat q) {
    // Inverse of qy * qx * qz: read x from the rotated forward axis' height, then y and z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const Vec3 f = m[2];  // rotated forward
    const Vec3 u = m[1];  // rotated up
    // Rounding can push the height slightly past 1, where asin would give NaN; the clamp prevents
    // that.
    const float x = std::asin(std::clamp(-f.y, -1.0f, 1.0f));
    float y = 0, z = 0;
    if (std::abs(f.y) < 0.9999f) {
        y = std::atan2(f.x, f.z);
        z = std::atan2(m[0].y, u.y);
    } else {
        // Looking almost straight up or down, y and z turn about the same axis, so z stays 0 and y
        // carries both: (90, 30, 10) comes back as about (90, 20, 0).
        y = std::atan2(-m[0].z, m[0].x);
    }
    return glm::degrees(Vec3{x, y, z});
}

Quat nlerp(Quat from, Quat to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are the same rotation; flipping one when the dot product is negative takes the
    // shorter way.
    if (glm::dot(from, to) < 0) to = -to;
    const Quat q{from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                 from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
    const float len = glm::length(q);
    return len > 0 ? q / len : from;
}

Vec3 lerp(Vec3 from, Vec3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return from + (to - from) * t;
}

Quat lookRotation(Vec3 direction, Quat fallback) {
    const float len = glm::length(direction);
    if (len < 1e-6f) return fallback;
    const Vec3 f = direction / len;
    const Vec3 side = glm::cross(kUp, f);
    // The cross product with up shrinks to zero as the direction nears vertical, leaving no side
    // axis to normalize.
    if (glm::length(side) < 1e-6f) return fallback;
    const Vec3 r = glm::normalize(side);
    const Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3{r, u, f}));
}

int roundToInt(float value) {
    const double r = std::round(static_cast<double>(value));  // halves away from zero
    constexpr double lo = std::numeric_limits<int>::min();
    // Clamping in double keeps the int limits exact, and converting an out-of-range value would be
    // undefined: 3e9 becomes 2147483647.
    constexpr double hi = std::numeric_limits<int>::max();
    if (std::isnan(r)) return 0;
    return static_cast<int>(std::clamp(r, lo, hi));
}

}  // namespace engine
