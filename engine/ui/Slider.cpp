/*
 * Turns pointer positions into values: a press or drag goes through dragTo() to setValue(), which
 * stores the result and messages the target.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Send.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::bind(Binding<Slider>& b) {
    b.field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("size", &Slider::size)
        .field("fillColor", &Slider::fillColor)
        .field("backColor", &Slider::backColor)
        .field("knobColor", &Slider::knobColor)
        .field("target", &Slider::target)
        .field("message", &Slider::message);
}

float Slider::fraction() const { return fractionBetween(value, minValue, maxValue); }

void Slider::setValue(float v) {
    // Ordering the bounds first lets minValue exceed maxValue, as std::clamp needs low before
    // high.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // A drag that lands on the same value sends no message.
    if (v == value) return;
    value = v;
    if (target && !message.empty()) sendByName(*target, message, MessageArg{value});
}

CanvasRect Slider::touchRect() const {
    CanvasRect r = rect();
    // A bar of 320 by 44 at scale 1 becomes 70.4 high, or thumbUnits() if larger; at 70.4 it is
    // 355.2 wide.
    r.size.y = std::max({r.size.y * 1.6f, r.size.y + 24 * r.scale.y, thumbUnits()});
    r.size.x += r.size.y * 0.5f;
    return r;
}

void Slider::dragTo(Vec2 p) {
    const CanvasRect r = rect();
    if (r.size.x <= 0) return;
    // With the bar's left edge at 40 and width 320, x = 120 gives 0.25. Points beyond the ends
    // clamp to them.
    const float f = std::clamp((p.x - (r.centre.x - r.size.x * 0.5f)) / r.size.x, 0.0f, 1.0f);
    setValue(minValue + f * (maxValue - minValue));
}

}  // namespace engine
