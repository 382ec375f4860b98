/*
 * Binds the panel's scene fields, which its size and pointer overrides in the header read
 * directly.
 */
#include "engine/ui/Panel.h"

namespace engine {

void Panel::bind(Binding<Panel>& b) {
    b.field("color", &Panel::color)
        .field("size", &Panel::size)
        .field("fullScreen", &Panel::fullScreen)
        .field("blocksPointer", &Panel::blocksPointer)
        .field("image", &Panel::image);
}

}  // namespace engine
