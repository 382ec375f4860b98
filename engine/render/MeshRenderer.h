// engine/render/MeshRenderer.h — draws its object as one flat-shaded primitive.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

class MeshRenderer : public Component {
public:
    std::string shape = "box";  ///< "box", "sphere", "capsule", "cylinder" or "plane"
    Vec4 color{0.7f, 0.7f, 0.7f, 1};
    Vec3 size{1, 1, 1};     ///< metres, before the object's scale
    Vec3 offset{0, 0, 0};   ///< metres, in the object's axes
    bool emissive = false;  ///< lit signs and lamps glow, unshaded

    static void bind(Binding<MeshRenderer>& b);
};

}  // namespace engine
