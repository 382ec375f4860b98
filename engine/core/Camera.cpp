/*
 * Exposes the camera's settings to scene data and turns viewport points into world-space rays.
 */
#include "engine/core/Camera.h"

#include <cmath>

namespace engine {

void Camera::bind(Binding<Camera>& b) {
    b.field("fieldOfView", &Camera::fieldOfView)
     .field("nearClip", &Camera::nearClip)
     .field("farClip", &Camera::farClip)
     .field("rendering", &Camera::rendering)
     .field("depth", &Camera::depth);
}

Ray Camera::viewportPointToRay(Vec2 viewport, float aspect) const {
    const Transform& t = transform();
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    // At 60 degrees halfHeight is about 0.577, so viewport (1, 0.5) at 16:9 gives local (1.026, 0,
    // 1).
    const Vec3 local{(viewport.x * 2 - 1) * halfHeight * aspect, (viewport.y * 2 - 1) * halfHeight, 1};
    return Ray{t.position(), glm::normalize(t.rotation() * local)};
}

} // namespace engine
