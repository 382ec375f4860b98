// engine/input/TouchButton.h — a round on-screen button with a name the game reads: held while
// a finger is on it (it stays held if the finger slides off, until the finger lifts), and
// pressed in the frame after the finger lands.
#pragma once

#include "engine/core/Binding.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {

class TouchButton : public Widget {
public:
    std::string button = "K";
    std::string caption;
    float radius = 70;        ///< canvas units; 44 pt on a phone is about 42 units
    float fontSize = 40;
    Vec4 color{1, 1, 1, 0.25f};
    Vec4 pressedColor{1, 0.8f, 0.3f, 0.6f};
    Vec4 textColor{1, 1, 1, 0.9f};

    bool held() const { return fingers_ > 0; }

    Vec2 extent() const override { return Vec2{radius * 2}; }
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

} // namespace engine
