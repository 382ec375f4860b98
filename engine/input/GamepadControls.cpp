#include "engine/input/GamepadControls.h"

#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

void GamepadControls::stick(Vec2 v) {
    const float len = glm::length(v);
    Vec2 out{0};
    if (len > kDeadZone) out = v / len * std::min((len - kDeadZone) / (1 - kDeadZone), 1.0f);
    // A resting stick leaves the axes to the keys and the touch stick.
    if (out == Vec2{0} && !stickActive_) return;
    stickActive_ = out != Vec2{0};
    input_.setAxis("Joystick", "Horizontal", out.x);
    input_.setAxis("Joystick", "Vertical", out.y);
}

void GamepadControls::buttonDown(PadButton b) {
    switch (b) {
    case PadButton::A: input_.pressButton("K"); break;
    case PadButton::B: input_.pressButton("L"); break;
    case PadButton::RightShoulder: input_.setButtonHeld("J", true); break;
    case PadButton::Other: break;
    }
}

void GamepadControls::buttonUp(PadButton b) {
    if (b == PadButton::RightShoulder) input_.setButtonHeld("J", false);
}

void GamepadControls::disconnect() {
    stick({0, 0});
    stickActive_ = false;
    input_.setButtonHeld("J", false);
}

} // namespace engine
