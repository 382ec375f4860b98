#include "engine/input/TouchJoystick.h"

#include "engine/core/Runtime.h"
#include "engine/input/Hands.h"
#include "engine/input/TouchKit.h"

#include <algorithm>

namespace engine {

void TouchJoystick::bind(Binding<TouchJoystick>& b) {
    b.field("controller", &TouchJoystick::controller)
     .field("horizontal", &TouchJoystick::horizontal)
     .field("vertical", &TouchJoystick::vertical)
     .field("radius", &TouchJoystick::radius)
     .field("deadZone", &TouchJoystick::deadZone)
     .field("baseColor", &TouchJoystick::baseColor)
     .field("knobColor", &TouchJoystick::knobColor);
}

bool TouchJoystick::receivesPointer() const { return touchkit::shown(); }

bool TouchJoystick::hitTest(Vec2 p) const {
    const CanvasRect r = rect();
    return glm::length(p - r.centre) <= radius * 1.4f * std::max(r.scale.x, r.scale.y);
}

Vec2 TouchJoystick::axes() const {
    const float len = glm::length(knob_);
    const float dz = std::clamp(deadZone, 0.0f, 0.95f);
    if (len <= dz) return {0, 0};
    return knob_ / len * ((len - dz) / (1 - dz));
}

void TouchJoystick::onPointerDown(const PointerEvent& e) {
    if (held()) return;
    finger_ = e.pointerId;
    follow(e.position);
}

void TouchJoystick::onPointerDrag(const PointerEvent& e) {
    if (e.pointerId == finger_) follow(e.position);
}

void TouchJoystick::onPointerUp(const PointerEvent& e) {
    if (e.pointerId != finger_) return;
    finger_ = kNone;
    knob_ = {0, 0};
    publish();
}

void TouchJoystick::onDisable() { release(); }
void TouchJoystick::onDestroy() { release(); }

void TouchJoystick::release() {
    if (!held()) return;
    finger_ = kNone;
    knob_ = {0, 0};
    publish();
}

void TouchJoystick::follow(Vec2 at) {
    const CanvasRect r = rect();
    const float travel = radius * std::max(r.scale.x, 1e-4f);
    Vec2 k = (at - r.centre) / travel;
    if (const float len = glm::length(k); len > 1) k /= len;
    knob_ = k;
    publish();
}

void TouchJoystick::publish() { hands::steer(runtime().input, controller, horizontal, vertical, this, axes()); }

} // namespace engine
