// engine/render/SkyRegion.h — where on the screen the night sky differs from the haze: only
// above the horizon, so the sky pass can leave the rest of the picture to the clear.
#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A box of pixels, from the bottom-left corner of the view.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

/// The box holding every pixel of a `width` × `height` view whose far point (through
/// `invViewProj`, the inverse of the view-projection) stands above `eye`, with a pixel of
/// margin; empty when the camera sees no sky at all (looking down on the street).
PixelBox skyAbove(const glm::mat4& invViewProj, Vec3 eye, int width, int height);

}  // namespace engine
