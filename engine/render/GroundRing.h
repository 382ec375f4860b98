// engine/render/GroundRing.h — a soft glowing ring on the ground under an object: one lying loose
// in the street (a weapon to take), pulsing slowly so it catches the eye even at quality 0, or
// the player's own fighter, steady, so it reads at once in a crowd. It shows only while the
// object is not under a figure: a weapon in a hand carries no ring.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace engine {

class GroundRing : public Component {
public:
    float radius = 0.6f;  ///< metres
    Vec4 color{1.0f, 0.8f, 0.3f, 1};
    Vec3 offset{0, 0, 0};  ///< metres in the object's axes, to centre it on the object
    bool beat = true;      ///< pulses; false: steady at full size

    bool shown() const;
    /// 0.6 to 1, a slow beat on the game clock; 1 when it does not beat.
    float pulse() const;

    static void bind(Binding<GroundRing>& b);
};

}  // namespace engine
