// engine/ui/Label.h — a line of text on the canvas.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

class Label : public Component {
public:
    std::string text;
    float fontSize = 32;            ///< canvas units
    Vec4 color{1, 1, 1, 1};
    std::string alignment = "left"; ///< "left", "center" or "right" of the object's position

    static void bind(Binding<Label>& b);
};

} // namespace engine
