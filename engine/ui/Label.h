// engine/ui/Label.h — a line of text on the canvas.
#pragma once

#include "engine/core/Binding.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Label : public Widget {
public:
    std::string text;
    float fontSize = 32;            ///< canvas units
    Vec4 color{1, 1, 1, 1};
    std::string alignment = "left"; ///< "left", "center" or "right" of the object's position
    bool shadow = true;             ///< a dark drop shadow keeps it readable over the street

    static void bind(Binding<Label>& b);
};

} // namespace engine
