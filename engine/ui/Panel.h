// engine/ui/Panel.h — a flat rectangle of colour or a picture: backgrounds, the dimming of
// the pause and game-over panels, portraits.
#pragma once

#include "engine/core/Binding.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace engine {

class Panel : public Widget {
public:
    Vec4 color{0, 0, 0, 0.5f};   ///< tints the image when there is one
    Vec3 size{400, 300, 0};      ///< canvas units (width, height)
    bool fullScreen = false;     ///< covers the whole canvas whatever its shape (dimming)
    bool blocksPointer = false;  ///< keeps presses from what lies under it
    ImageRef image;

    Vec2 extent() const override { return {size.x, size.y}; }
    bool receivesPointer() const override { return blocksPointer; }
    bool hitTest(Vec2 p) const override { return fullScreen || Widget::hitTest(p); }

    static void bind(Binding<Panel>& b);
};

}  // namespace engine
