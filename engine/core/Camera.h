// engine/core/Camera.h — a perspective camera. Fighters' eyes are cameras too: the ray through
// a camera's centre starts at its position and runs along its forward axis.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< unit length
};

class Camera : public Component {
public:
    float fieldOfView = 60;  ///< vertical, degrees
    /// Horizontal, degrees: on a screen too narrow to show this much across (a phone held
    /// upright) the view opens up vertically until it does; 0 keeps `fieldOfView` on every screen.
    float minWideFieldOfView = 0;
    float nearClip = 0.1f;   ///< metres
    float farClip = 200;     ///< metres
    bool rendering = false;  ///< draws the scene (the main view); eye cameras leave it off
    int depth = 0;           ///< the rendering camera with the highest depth is the view

    /// The vertical field of view on a screen `aspect` wide per unit high, degrees (1 to 170).
    float verticalFieldOfView(float aspect) const;
    /// The ray through viewport point (x, y), each in [0, 1], (0.5, 0.5) being the centre.
    Ray viewportPointToRay(Vec2 viewport, float aspect = 16.0f / 9.0f) const;

    static void bind(Binding<Camera>& b);
};

}  // namespace engine
