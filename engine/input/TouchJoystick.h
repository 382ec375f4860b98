// engine/input/TouchJoystick.h — the on-screen stick: a finger pressed on it and dragged sets
// the named controller's two axes in [-1, 1] (x right, y up), with a dead zone in the middle;
// the knob follows the thumb. Releasing centres it. Only the finger that pressed it steers it.
#pragma once

#include "engine/core/Binding.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class TouchJoystick : public Widget {
public:
    std::string controller = "Joystick";
    std::string horizontal = "Horizontal";
    std::string vertical = "Vertical";
    float radius = 110;       ///< canvas units: the knob's travel
    float deadZone = 0.15f;   ///< fraction of the travel that reads as 0
    Vec4 baseColor{1, 1, 1, 0.18f};
    Vec4 knobColor{1, 1, 1, 0.55f};

    /// The knob's offset from the centre, as a fraction of the travel (length ≤ 1).
    Vec2 knob() const { return knob_; }
    /// The axes for a knob offset: dead zone applied, rescaled so the edge of it reads 0.
    Vec2 axes() const;
    bool held() const { return finger_ != kNone; }

    Vec2 extent() const override { return Vec2{radius * 2}; }
    bool receivesPointer() const override;
    /// A circle a little wider than the travel, so a thumb that lands near the edge counts.
    bool hitTest(Vec2 p) const override;

    static void bind(Binding<TouchJoystick>& b);

private:
    static constexpr int kNone = -1000;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;
    void onDestroy() override;
    void release();
    void follow(Vec2 at);
    void publish();

    Vec2 knob_{0};
    int finger_ = kNone;
};

} // namespace engine
