#include "engine/input/GamepadControls.h"

#include "engine/core/Input.h"
#include "engine/input/Hands.h"

#include <algorithm>

namespace engine {

// The app's event pump may end after the runtime whose input it fed.
GamepadControls::~GamepadControls() { hands::forget(this); }

void GamepadControls::stick(Vec2 v) {
    const float len = glm::length(v);
    Vec2 out{0};
    if (len > kDeadZone) out = v / len * std::min((len - kDeadZone) / (1 - kDeadZone), 1.0f);
    // A resting stick leaves the axes to the keys and the touch stick.
    hands::steer(input_, "Joystick", "Horizontal", "Vertical", this, out);
}

void GamepadControls::buttonDown(PadButton b) {
    switch (b) {
    case PadButton::A: input_.pressButton("K"); break;
    case PadButton::B: input_.pressButton("L"); break;
    case PadButton::RightShoulder: hands::hold(input_, "J", this, true); break;
    case PadButton::Other: break;
    }
}

void GamepadControls::buttonUp(PadButton b) {
    if (b == PadButton::RightShoulder) hands::hold(input_, "J", this, false);
}

void GamepadControls::disconnect() { hands::letGo(this); }

} // namespace engine
