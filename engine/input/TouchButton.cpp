#include "engine/input/TouchButton.h"

#include "engine/core/Runtime.h"
#include "engine/input/Hands.h"
#include "engine/input/TouchKit.h"

#include <algorithm>

namespace engine {

void TouchButton::bind(Binding<TouchButton>& b) {
    b.field("button", &TouchButton::button)
     .field("caption", &TouchButton::caption)
     .field("radius", &TouchButton::radius)
     .field("fontSize", &TouchButton::fontSize)
     .field("color", &TouchButton::color)
     .field("pressedColor", &TouchButton::pressedColor)
     .field("textColor", &TouchButton::textColor);
}

bool TouchButton::receivesPointer() const { return touchkit::shown(); }

bool TouchButton::hitTest(Vec2 p) const {
    const CanvasRect r = rect();
    return glm::length(p - r.centre) <= radius * std::max(r.scale.x, r.scale.y);
}

void TouchButton::onPointerDown(const PointerEvent&) {
    ++fingers_;
    hands::hold(runtime().input, button, this, true);
    runtime().input.pressButton(button);
}

void TouchButton::onPointerUp(const PointerEvent&) {
    if (fingers_ == 0) return;
    if (--fingers_ == 0) hands::hold(runtime().input, button, this, false);
}

void TouchButton::onDisable() { release(); }
void TouchButton::onDestroy() { release(); }

void TouchButton::release() {
    if (fingers_ == 0) return;
    fingers_ = 0;
    hands::hold(runtime().input, button, this, false);
}

} // namespace engine
