// engine/input/TouchJoystick.h — the on-screen stick: a finger pressed on it and dragged sets
// the named controller's two axes in [-1, 1] (x right, y up), with a dead zone in the middle;
// the knob follows the thumb. Releasing centres it. Only the finger that pressed it steers it.
// A floating stick takes any thumb that lands in its part of the screen (`region`: the left
// part, below the HUD) and appears where it lands, its ring kept on the screen (a thumb on
// the stick where it is drawn steers it from there); the knob then
// follows the thumb within the ring. Released, it goes back to where the layout put it.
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
    float radius = 110;      ///< canvas units: the knob's travel
    float deadZone = 0.15f;  ///< fraction of the travel that reads as 0
    Vec4 baseColor{1, 1, 1, 0.18f};
    Vec4 knobColor{1, 1, 1, 0.55f};
    bool floating = false;
    Vec3 region{0.45f, 0.7f, 0};  ///< the floating stick's part: fractions (x, y) of the canvas from its bottom-left

    /// Where the ring is drawn and measured from now, canvas units.
    Vec2 centre() const;

    /// The knob's offset from the centre, as a fraction of the travel (length ≤ 1).
    Vec2 knob() const { return knob_; }
    /// The axes for a knob offset: dead zone applied, rescaled so the edge of it reads 0.
    Vec2 axes() const;
    bool held() const { return finger_ != kNone; }

    Vec2 extent() const override { return Vec2{radius * 2}; }
    bool pressable() const override { return true; }
    bool round() const override { return true; }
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

    bool inRegion(Vec2 p) const;
    Vec2 landing(Vec2 at) const;

    Vec2 knob_{0};
    Vec2 origin_{0};
    int finger_ = kNone;
};

}  // namespace engine
