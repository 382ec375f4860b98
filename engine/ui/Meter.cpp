/*
 * Binds the bar's scene fields, works out its fill and listens for sudden rises.
 */
#include "engine/ui/Meter.h"

namespace engine {

void Meter::bind(Binding<Meter>& b) {
    b.field("minValue", &Meter::minValue)
        .field("maxValue", &Meter::maxValue)
        .field("value", &Meter::value)
        .field("fillColor", &Meter::fillColor)
        .field("backColor", &Meter::backColor)
        .field("size", &Meter::size)
        .field("riseSound", &Meter::riseSound);
}

void Meter::update() {
    // Measured against the previous frame only: 50 to 51 sounds, while a climb of 0.4 a frame
    // stays silent.
    sound_.frame(runtime().sound, riseSound, value > last_ + 0.5f);  // half a point: not a bar drifting back
    last_ = value;
}

float Meter::fraction() const { return fractionBetween(value, minValue, maxValue); }

}  // namespace engine
