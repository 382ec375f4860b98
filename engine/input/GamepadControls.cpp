#include "engine/input/GamepadControls.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

// The app's event pump may end after the runtime whose input it fed.
GamepadControls::GamepadControls(Runtime& rt) : hands_(rt.handsHandle()) {}

GamepadControls::~GamepadControls() {
    if (auto h = hands_.lock()) h->forget(this);
}

void GamepadControls::stick(Vec2 v) {
    const float len = glm::length(v);
    Vec2 out{0};
    if (len > kDeadZone) out = v / len * std::min((len - kDeadZone) / (1 - kDeadZone), 1.0f);
    // A resting stick leaves the axes to the keys and the touch stick.
    if (auto h = hands_.lock()) h->steer("Joystick", "Horizontal", "Vertical", this, out);
}

void GamepadControls::buttonDown(PadButton b) {
    auto h = hands_.lock();
    if (!h) return;
    switch (b) {
    case PadButton::A: h->input().pressButton("K"); break;
    case PadButton::B: h->input().pressButton("L"); break;
    case PadButton::RightShoulder: h->hold("J", this, true); break;
    case PadButton::Start: h->input().pressKey(kPadStartKey); break;
    case PadButton::Other: break;
    }
}

void GamepadControls::buttonUp(PadButton b) {
    auto h = hands_.lock();
    if (h && b == PadButton::RightShoulder) h->hold("J", this, false);
}

void GamepadControls::disconnect() {
    if (auto h = hands_.lock()) h->letGo(this);
}

}  // namespace engine
