/*
 * Turns one finger's position into two axis values and hands them to the runtime. The press
 * records the finger's id, which drags and lifts are checked against; follow() stores the knob
 * offset and publish() sends the axes after each change. A press must set origin_ before follow(),
 * because centre() measures from it while a floating stick is held.
 */
#include "engine/input/TouchJoystick.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

void TouchJoystick::bind(Binding<TouchJoystick>& b) {
    b.field("controller", &TouchJoystick::controller)
        .field("horizontal", &TouchJoystick::horizontal)
        .field("vertical", &TouchJoystick::vertical)
        .field("radius", &TouchJoystick::radius)
        .field("deadZone", &TouchJoystick::deadZone)
        .field("baseColor", &TouchJoystick::baseColor)
        .field("knobColor", &TouchJoystick::knobColor)
        .field("floating", &TouchJoystick::floating)
        .field("region", &TouchJoystick::region);
}

bool TouchJoystick::receivesPointer() const { return runtime().touchKit.shown(); }

bool TouchJoystick::hitTest(Vec2 p) const {
    const CanvasRect r = rect();
    return glm::length(p - r.centre) <= radius * 1.4f * std::max(r.scale.x, r.scale.y) || (floating && inRegion(p));
}

bool TouchJoystick::inRegion(Vec2 p) const {
    const Vec2 size = runtime().canvas.size();
    return p.x >= 0 && p.y >= 0 && p.x <= region.x * size.x && p.y <= region.y * size.y;
}

// The ring is centred where the thumb lands, but kept whole on the screen and in its part.
Vec2 TouchJoystick::landing(Vec2 at) const {
    const Vec2 size = runtime().canvas.size();
    const float ring = radius * std::max(rect().scale.x, 1e-4f);
    const Vec2 lo{ring, ring};
    // The max keeps hi from dropping below lo when the region is smaller than the ring, since
    // glm::clamp needs ordered bounds.
    const Vec2 hi = glm::max(lo, Vec2{region.x * size.x, region.y * size.y} - Vec2{ring * 0.5f});
    return glm::clamp(at, lo, hi);
}

Vec2 TouchJoystick::centre() const { return held() && floating ? origin_ : rect().centre; }

Vec2 TouchJoystick::axes() const {
    const float len = glm::length(knob_);
    // Capping at 0.95 keeps the divisor 1 - dz at 0.05 or more.
    const float dz = std::clamp(deadZone, 0.0f, 0.95f);
    if (len <= dz) return {0, 0};
    // With a dead zone of 0.15, a knob at 0.575 gives length 0.425 / 0.85 = 0.5.
    return knob_ / len * ((len - dz) / (1 - dz));
}

void TouchJoystick::onPointerDown(const PointerEvent& e) {
    // A second finger is ignored until the first lifts.
    if (held()) return;
    finger_ = e.pointerId;
    // A thumb on the stick where it is drawn steers it from there; elsewhere in its part of the
    // screen the stick comes to the thumb.
    const CanvasRect r = rect();
    const bool onIt = glm::length(e.position - r.centre) <= radius * 1.4f * std::max(r.scale.x, r.scale.y);
    origin_ = floating && !onIt ? landing(e.position) : r.centre;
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
    // An idle stick publishes nothing, so a destroy after a disable doesn't send zeros again.
    if (!held()) return;
    finger_ = kNone;
    knob_ = {0, 0};
    publish();
}

void TouchJoystick::follow(Vec2 at) {
    // The floor keeps a zero scale from making this divisor zero.
    const float travel = radius * std::max(rect().scale.x, 1e-4f);
    Vec2 k = (at - centre()) / travel;
    if (const float len = glm::length(k); len > 1) k /= len;
    knob_ = k;
    publish();
}

void TouchJoystick::publish() { runtime().hands().steer(controller, horizontal, vertical, this, axes()); }

}  // namespace engine
