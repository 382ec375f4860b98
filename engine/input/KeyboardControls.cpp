/*
 * Keeps the set of keys now down and turns its changes into the shared hands' stick and run
 * button. The set is updated first and the whole state is then worked out from it, so the order in
 * which keys went down does not matter.
 */
#include "engine/input/KeyboardControls.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {
constexpr std::string_view kController = "Joystick";
constexpr std::string_view kRun = "J";
}  // namespace

// The app's event pump may end after the runtime whose input it fed.
KeyboardControls::KeyboardControls(Runtime& rt) : hands_(rt.handsHandle()) {}

KeyboardControls::~KeyboardControls() {
    if (auto h = hands_.lock()) h->forget(this);
}

bool KeyboardControls::movesStick(std::string_view k) {
    for (std::string_view m : {"w", "a", "s", "d", "up", "down", "left", "right"})
        if (k == m) return true;
    return false;
}

bool KeyboardControls::holdsRun(std::string_view k) { return k == "left shift" || k == "right shift"; }

void KeyboardControls::keyDown(std::string_view key) {
    const bool fresh = held_.emplace(key).second;
    if (!fresh) return;  // key repeat
    if (auto h = hands_.lock()) h->input().pressKey(key);
    if (movesStick(key)) publishStick();
    if (holdsRun(key)) publishRun();
}

void KeyboardControls::keyUp(std::string_view key) {
    // A release without a recorded press, such as one arriving after releaseAll, publishes
    // nothing.
    if (held_.erase(std::string(key)) == 0) return;
    if (movesStick(key)) publishStick();
    if (holdsRun(key)) publishRun();
}

void KeyboardControls::releaseAll() {
    // Both are asked before the set is cleared, and published after it, so only what was in use is
    // let go.
    const bool stick = [&] { for (auto& k : held_) if (movesStick(k)) return true; return false; }();
    const bool run = down("left shift") || down("right shift");
    held_.clear();
    if (stick) publishStick();
    if (run) publishRun();
}

void KeyboardControls::publishStick() {
    // Opposite keys cancel out, and two keys for one direction count once: "d" with "right" gives
    // 1, adding "a" gives 0.
    const float x = float(down("d") || down("right")) - float(down("a") || down("left"));
    const float y = float(down("w") || down("up")) - float(down("s") || down("down"));
    // Diagonals read like a stick pushed to its rim, not beyond it.
    const float scale = (x != 0 && y != 0) ? 0.70710678f : 1.0f;
    if (auto h = hands_.lock()) h->steer(kController, "Horizontal", "Vertical", this, Vec2{x, y} * scale);
}

void KeyboardControls::publishRun() {
    if (auto h = hands_.lock()) h->hold(kRun, this, down("left shift") || down("right shift"));
}

}  // namespace engine
