#include "engine/render/GroundRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Figure.h"

#include <cmath>

namespace engine {

void GroundRing::bind(Binding<GroundRing>& b) {
    b.field("radius", &GroundRing::radius).field("color", &GroundRing::color).field("offset", &GroundRing::offset).field("beat", &GroundRing::beat);
}

// Held means somewhere under a figure (its hand); a level's plain group of weapons is no hand.
bool GroundRing::shown() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Figure>()) return false;
    return true;
}

float GroundRing::pulse() const {
    if (!beat) return 1;
    const double t = runtime().time.time;
    return 0.8f + 0.2f * static_cast<float>(std::sin(t * 4.0));
}

}  // namespace engine
