/*
 * Registers a light's scene fields and checks its kind once, at start.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Light::bind(Binding<Light>& b) {
    b.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("ambient", &Light::ambient)
        .field("fogColor", &Light::fogColor);
}

// Only warns: kind keeps its text, and directional() is false for anything but the exact word
// directional.
void Light::start() {
    if (kind != "directional" && kind != "point")
        warningLog("Light on " + gameObject().name + ": kind '" + kind + "' is neither directional nor point; drawn as point");
}

}  // namespace engine
