#include "engine/render/GroundRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <cmath>

namespace engine {

void GroundRing::bind(Binding<GroundRing>& b) {
    b.field("radius", &GroundRing::radius).field("color", &GroundRing::color).field("offset", &GroundRing::offset);
}

bool GroundRing::shown() const { return transform().parent() == nullptr; }

float GroundRing::pulse() const {
    const double t = runtime().time.time;
    return 0.8f + 0.2f * static_cast<float>(std::sin(t * 4.0));
}

} // namespace engine
