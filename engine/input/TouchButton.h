// engine/input/TouchButton.h — a round on-screen button with a name the game reads: held while
// a finger is on it (it stays held if the finger slides off, until the finger lifts), and
// pressed in the frame after the finger lands. It shows an icon for what it does ("run",
// "punch", "special") or its caption, and is never drawn or hit smaller than a thumb needs
// (kMinPoints across), however its group is scaled.
#pragma once

#include "engine/core/Binding.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class TouchButton : public Widget {
public:
    std::string button = "K";
    std::string caption;
    std::string icon;   ///< "run", "punch", "special" or empty: the caption alone
    float radius = 70;  ///< canvas units (reference units under a physical Anchor)
    float fontSize = 40;
    Vec4 color{1, 1, 1, 0.25f};
    Vec4 pressedColor{1, 0.8f, 0.3f, 0.6f};
    Vec4 textColor{1, 1, 1, 0.9f};

    bool held() const { return fingers_ > 0; }

    static constexpr float kMinPoints = 44;
    /// The radius as drawn and hit, in canvas units, scales and the thumb's minimum applied.
    float shownRadius() const;
    /// Its width across on the screen, in points.
    float diameterPoints() const;

    Vec2 extent() const override { return Vec2{radius * 2}; }
    bool pressable() const override { return true; }
    bool round() const override { return true; }
    CanvasRect shownRect() const override;
    bool receivesPointer() const override;
    bool hitTest(Vec2 p) const override;

    static void bind(Binding<TouchButton>& b);

private:
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;
    void onDestroy() override;
    void release();

    int fingers_ = 0;
};

}  // namespace engine
