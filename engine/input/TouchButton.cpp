/*
 * Turns fingers on a round widget into a held input button. A count of the fingers down decides
 * when to let go, and disabling or destroying the widget lets go too. One radius serves the shown
 * size, the measured diameter and the hit test.
 */
#include "engine/input/TouchButton.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

void TouchButton::bind(Binding<TouchButton>& b) {
    b.field("button", &TouchButton::button)
        .field("caption", &TouchButton::caption)
        .field("icon", &TouchButton::icon)
        .field("radius", &TouchButton::radius)
        .field("fontSize", &TouchButton::fontSize)
        .field("color", &TouchButton::color)
        .field("pressedColor", &TouchButton::pressedColor)
        .field("textColor", &TouchButton::textColor);
}

bool TouchButton::receivesPointer() const { return runtime().touchKit.shown(); }

float TouchButton::shownRadius() const {
    const CanvasRect r = rect();
    // kMinPoints is a diameter, so half of it, turned into canvas units, is the least radius.
    const float minimum = kMinPoints * 0.5f * runtime().canvas.unitsPerPoint();
    return std::max(radius * std::max(r.scale.x, r.scale.y), minimum);
}

CanvasRect TouchButton::shownRect() const {
    CanvasRect r = rect();
    r.size = Vec2{2 * shownRadius()};
    return r;
}

float TouchButton::diameterPoints() const { return 2 * shownRadius() / runtime().canvas.unitsPerPoint(); }

bool TouchButton::hitTest(Vec2 p) const { return glm::length(p - rect().centre) <= shownRadius(); }

void TouchButton::onPointerDown(const PointerEvent&) {
    ++fingers_;
    runtime().hands().hold(button, this, true);
    // Each finger is a new press, though the hold lasts until the last one lifts.
    runtime().input.pressButton(button);
}

void TouchButton::onPointerUp(const PointerEvent&) {
    // An up that comes after release has cleared the count must not take it below zero.
    if (fingers_ == 0) return;
    if (--fingers_ == 0) runtime().hands().hold(button, this, false);
}

void TouchButton::onDisable() { release(); }
void TouchButton::onDestroy() { release(); }

void TouchButton::release() {
    if (fingers_ == 0) return;
    fingers_ = 0;
    runtime().hands().hold(button, this, false);
}

}  // namespace engine
