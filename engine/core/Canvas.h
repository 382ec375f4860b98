// engine/core/Canvas.h — the user interface's space: 1280×720 logical units scaled to fit the
// screen, origin at the bottom-left corner, x right, y up. On a wider or taller screen the
// canvas grows in that direction, so widgets anchored to corners and edges stay in them.
// Touch controls are sized in the hand instead: see physicalFactor() and Anchor::physical.
#pragma once

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

class Canvas {
public:
    static constexpr Vec2 kReference{1280, 720};

    /// Logical size; at least the reference size in both directions.
    Vec2 size() const { return size_; }
    /// Screen pixels per canvas unit.
    float scale() const { return scale_; }
    Vec2 pixelSize() const { return pixels_; }

    /// Fits the reference canvas into a screen of `width` × `height` pixels.
    void setScreen(int width, int height);
    /// A point in screen pixels (origin top-left, y down) in canvas units.
    Vec2 fromPixels(Vec2 pixel) const;
    /// A point in normalised screen coordinates (touch events: 0 to 1, y down).
    Vec2 fromNormalised(Vec2 point) const { return fromPixels(point * pixels_); }

    /// The screen's density in pixels per inch as the system tells it (phones); 0 (desktop):
    /// the window stands for a phone, whose shorter side is kPhoneShortSide inches.
    void setDensity(float pixelsPerInch) { density_ = pixelsPerInch > 0 ? pixelsPerInch : 0; }
    float density() const;
    /// Canvas units per point (1/160 inch, the size unit of touch targets: a thumb needs 44).
    float unitsPerPoint() const { return density() / kPointsPerInch / scale_; }
    /// How much bigger than on the 1280×720 reference a physically sized group is drawn on
    /// this screen, so it keeps its size in the hand in portrait and landscape alike.
    float physicalFactor() const { return unitsPerPoint() / kReferenceUnitsPerPoint; }

    /// How much larger than on the reference window a layout made for the reference of this
    /// orientation (1280 × 720, or 720 × 1280 upright) is drawn so it fills the screen whole:
    /// physicalFactor() on a phone-shaped window, less on a squarer one.
    float fitFactor() const {
        const Vec2 reference = size_.y > size_.x ? Vec2{kReference.y, kReference.x} : kReference;
        return std::min(size_.x / reference.x, size_.y / reference.y);
    }

    static constexpr float kPointsPerInch = 160;
    static constexpr float kPhoneShortSide = 2.65f;  ///< inches: a 6-inch phone's narrow side
    /// Units per point on the reference window at the derived density.
    static constexpr float kReferenceUnitsPerPoint = kReference.y / kPhoneShortSide / kPointsPerInch;

private:
    Vec2 size_ = kReference;
    Vec2 pixels_ = kReference;
    float scale_ = 1;
    float density_ = 0;
};

}  // namespace engine
