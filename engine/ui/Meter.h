// engine/ui/Meter.h — a bar that shows a value between a minimum and a maximum.
#pragma once

#include "engine/core/Binding.h"
#include "engine/ui/ChangeSound.h"
#include "engine/ui/Widget.h"

namespace engine {

class Meter : public Widget {
public:
    float minValue = 0;
    float maxValue = 100;
    float value = 100;
    Vec4 fillColor{0.85f, 0.15f, 0.15f, 1};
    Vec4 backColor{0, 0, 0, 0.6f};
    Vec3 size{300, 24, 0};   ///< canvas units (width, height)
    AudioClipRef riseSound;  ///< played when the value goes up (a health or charge pickup)

    /// How full the bar is, 0 to 1.
    float fraction() const;
    Vec2 extent() const override { return {size.x, size.y}; }

    const AudioSource& voice() const { return sound_.voice(); }

    static void bind(Binding<Meter>& b);

private:
    void update() override;
    void onDestroy() override { sound_.stop(runtime().sound); }
    ChangeSound sound_;
    float last_ = 0;
};

}  // namespace engine
