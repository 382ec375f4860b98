// engine/ui/Widget.h — what every canvas widget shares: where its object's transform puts it.
// A widget's rectangle is centred on its object's canvas position; the object's scale (and
// its parents') scales it, so moving or scaling a group's parent moves and scales the group.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

/// A thumb's width in points: nothing a finger presses is smaller.
inline constexpr float kThumbPoints = 44;

struct CanvasRect {
    Vec2 centre{0};
    Vec2 size{0};   ///< canvas units, scale applied
    Vec2 scale{1};  ///< the object's world scale on the canvas
    bool contains(Vec2 p) const {
        const Vec2 d = glm::abs(p - centre);
        return d.x <= size.x * 0.5f && d.y <= size.y * 0.5f;
    }
};

/// How far `value` stands from `minValue` to `maxValue`, 0 to 1 (a bar's fill, a knob's place);
/// 0 for a range that is empty or turned round.
inline float fractionBetween(float value, float minValue, float maxValue) {
    if (maxValue <= minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

/// The canvas position of `t`: its world position measured from its nearest Anchor.
Vec2 canvasPosition(const Transform& t);
/// How much its nearest Anchor enlarges `t` to keep its size in the hand (1 for most widgets).
float physicalFactor(const Transform& t);

class Widget : public Component {
public:
    /// Width and height in canvas units before scale; (0, 0) for widgets without an area.
    virtual Vec2 extent() const { return {0, 0}; }
    /// Takes pointer presses (and so hides what lies under it from them).
    virtual bool receivesPointer() const { return false; }
    virtual bool hitTest(Vec2 canvasPoint) const { return rect().contains(canvasPoint); }
    /// The least width and height, in points (1/160 inch), it is drawn and hit at under an
    /// Anchor laid out in points (`physical`), whatever the scale: a thumb's 44 for what a
    /// finger presses, 0 for what only shows.
    virtual float minimumPoints() const { return 0; }
    /// A finger presses it (layouts keep other controls off it).
    virtual bool pressable() const { return minimumPoints() > 0; }

    CanvasRect rect() const;
    /// The box it draws in, when that is more than its rectangle (a button kept thumb-sized).
    virtual CanvasRect shownRect() const { return rect(); }
    /// The box a finger is taken in, when that is more than what it draws (a slider's grip).
    virtual CanvasRect touchRect() const { return shownRect(); }
    /// Round (a touch button or stick): shownRect() is the square around its circle.
    virtual bool round() const { return false; }

protected:
    /// A thumb's width in canvas units under an Anchor laid out in points; 0 elsewhere.
    float thumbUnits() const;
};

}  // namespace engine
