/*
 * Turns a camera's settings into a vertical angle for a given screen shape, and that angle into
 * world rays, so rays follow the same widening on narrow screens.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Camera::bind(Binding<Camera>& b) {
    b.field("fieldOfView", &Camera::fieldOfView)
        .field("minWideFieldOfView", &Camera::minWideFieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("rendering", &Camera::rendering)
        .field("depth", &Camera::depth);
}

float Camera::verticalFieldOfView(float aspect) const {
    float v = fieldOfView;
    if (minWideFieldOfView > 0 && aspect > 0) {
        const float wide = std::clamp(minWideFieldOfView, 1.0f, 170.0f);
        // Width is aspect times height, so the angles convert through half-angle tangents: 90
        // degrees across at aspect 0.5 needs 2·atan(1 / 0.5), about 127 degrees, vertically.
        v = std::max(v, glm::degrees(2 * std::atan(std::tan(glm::radians(wide) * 0.5f) / aspect)));
    }
    return std::clamp(v, 1.0f, 170.0f);
}

Ray Camera::viewportPointToRay(Vec2 viewport, float aspect) const {
    const Transform& t = transform();
    const float halfHeight = std::tan(glm::radians(verticalFieldOfView(aspect)) * 0.5f);
    // A point on the plane one unit ahead; viewport (0.5, 0.5) gives (0, 0, 1), the forward axis.
    const Vec3 local{(viewport.x * 2 - 1) * halfHeight * aspect, (viewport.y * 2 - 1) * halfHeight, 1};
    return Ray{t.position(), glm::normalize(t.rotation() * local)};
}

}  // namespace engine
