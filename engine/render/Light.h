// engine/render/Light.h — a light on its object. "directional" shines along the object's
// forward axis (the moon; one per scene is used, with the scene's ambient light); "point"
// lights what lies within `range` of the object (street lamps, shop signs). How many point
// lights are drawn depends on the quality level: those nearest to where the camera looks
// (a few metres ahead of it) first.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

class Light : public Component {
public:
    std::string kind = "point";  ///< "directional" or "point"
    Vec4 color{1, 0.85f, 0.6f, 1};
    float intensity = 1;
    float range = 10;                       ///< metres, point lights
    Vec4 ambient{0.12f, 0.13f, 0.2f, 1};    ///< directional only: the light from everywhere
    Vec4 fogColor{0.04f, 0.05f, 0.09f, 1};  ///< directional only: the night haze and sky

    bool directional() const { return kind == "directional"; }

    static void bind(Binding<Light>& b);

private:
    void start() override;
};

}  // namespace engine
