// engine/ui/Slider.h — a horizontal bar with a knob the pointer drags; each change sends the
// new value as a real to `message` on `target` (when both are set). Works at time scale 0.
#pragma once

#include "engine/core/Binding.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class Slider : public Widget {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;  ///< snaps to whole steps (a quality level, a count)
    Vec3 size{320, 44, 0};      ///< canvas units (width, height)
    Vec4 fillColor{0.95f, 0.75f, 0.2f, 1};
    Vec4 backColor{0, 0, 0, 0.6f};
    Vec4 knobColor{1, 1, 1, 1};
    Ref<GameObject> target;  ///< who hears of changes; none: nobody
    std::string message;     ///< its handler takes a real

    float fraction() const;
    /// Sets the value (clamped, snapped) and reports a change.
    void setValue(float v);

    Vec2 extent() const override { return {size.x, size.y}; }
    bool receivesPointer() const override { return true; }
    bool pressable() const override { return true; }
    /// The knob sticks out of the bar: a thumb may grab it a little above or below (and,
    /// laid out in points, anywhere a thumb's width across the bar).
    bool hitTest(Vec2 p) const override { return touchRect().contains(p); }
    CanvasRect touchRect() const override;

    static void bind(Binding<Slider>& b);

private:
    void onPointerDown(const PointerEvent& e) override { dragTo(e.position); }
    void onPointerDrag(const PointerEvent& e) override { dragTo(e.position); }
    void dragTo(Vec2 canvasPoint);
};

}  // namespace engine
