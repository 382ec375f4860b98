// engine/ui/Button.h — a pressable rectangle with a caption; a click (press and release on
// it) sends its on-click list in order. Works at time scale 0: nothing in it reads frame time.
// Every press is heard: `pressSound` plays as the finger goes down (the shipped click unless
// the scene names another; "silent": true for none).
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Binding.h"
#include "engine/ui/ButtonCall.h"
#include "engine/ui/Widget.h"

#include <string>
#include <vector>

namespace engine {

class Button : public Widget {
public:
    std::string caption;
    float fontSize = 30;  ///< canvas units
    Vec4 color{0.15f, 0.15f, 0.2f, 0.85f};
    Vec4 textColor{1, 1, 1, 1};
    Vec3 size{200, 88, 0};  ///< canvas units (width, height); 88 is a thumb's 44 pt
    bool interactable = true;
    std::vector<ButtonCall> onClick;
    AudioClipRef pressSound;  ///< empty: kDefaultPressSound
    bool silent = false;

    static constexpr const char* kDefaultPressSound = "sounds/click.wav";
    /// The voice presses are heard on; its play count is what tests see.
    const AudioSource& voice() const { return voice_; }

    Vec2 extent() const override { return {size.x, size.y}; }
    bool receivesPointer() const override { return true; }
    float minimumPoints() const override { return kThumbPoints; }

    bool hovered() const { return hovered_; }
    bool pressed() const { return pressedBy_ != kNoPointer; }
    int clickCount() const { return clicks_; }

    /// Runs the on-click list as a click would.
    void click();

    static void bind(Binding<Button>& b);

private:
    static constexpr int kNoPointer = -1000;
    void onPointerEnter(const PointerEvent&) override { hovered_ = true; }
    void onPointerExit(const PointerEvent&) override { hovered_ = false; }
    void onPointerDown(const PointerEvent& e) override;
    void onDestroy() override { voice_.stop(runtime().sound); }
    void onPointerUp(const PointerEvent& e) override;
    void onPointerClick(const PointerEvent&) override;

    bool hovered_ = false;
    int pressedBy_ = kNoPointer;
    int clicks_ = 0;
    AudioSource voice_;
};

}  // namespace engine
