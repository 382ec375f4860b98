/*
 * Fits the canvas to the screen and converts pixels to its units.
 */
#include "engine/core/Canvas.h"

#include <algorithm>

namespace engine {

void Canvas::setScreen(int width, int height) {
    // At least one pixel each way keeps the scale above zero for the divisions by it.
    pixels_ = {std::max(width, 1), std::max(height, 1)};
    // The tighter direction decides: 720 × 1280 pixels give 0.5625, a canvas 1280 units wide and
    // about 2276 high.
    scale_ = std::min(pixels_.x / kReference.x, pixels_.y / kReference.y);
    size_ = pixels_ / scale_;
}

float Canvas::density() const {
    return density_ > 0 ? density_ : std::min(pixels_.x, pixels_.y) / kPhoneShortSide;
}

Vec2 Canvas::fromPixels(Vec2 pixel) const { return {pixel.x / scale_, (pixels_.y - pixel.y) / scale_}; }

}  // namespace engine
