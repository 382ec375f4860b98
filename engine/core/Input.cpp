/*
 * Keeps input state by name, with presses passing through two stages. Axes and held buttons change
 * at once and last until set again, while button and key presses wait in their queued sets until
 * beginFrame makes them current for one frame. readings and restore copy the current stage out and
 * back in.
 */
#include "engine/core/Input.h"

#include <algorithm>

namespace engine {

std::string Input::key(std::string_view a, std::string_view b) {
    std::string k(a);
    k += '/';
    k += b;
    return k;
}

float Input::axis(std::string_view controller, std::string_view name) const {
    auto it = axes_.find(key(controller, name));
    return it == axes_.end() ? 0.0f : it->second;
}

bool Input::buttonHeld(std::string_view b) const { return held_.contains(b); }
bool Input::buttonPressed(std::string_view b) const { return pressed_.contains(b); }
bool Input::keyPressed(std::string_view k) const { return keys_.contains(k); }

void Input::setAxis(std::string_view controller, std::string_view name, float value) {
    axes_[key(controller, name)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::setButtonHeld(std::string_view b, bool held) {
    if (held) held_.emplace(b);
    else if (auto it = held_.find(b); it != held_.end()) held_.erase(it);
}

void Input::pressButton(std::string_view b) { pressedNext_.emplace(b); }
void Input::pressKey(std::string_view k) { keysNext_.emplace(k); }

// Presses that are already current stay readable until the next beginFrame; only the queued ones
// are dropped here.
void Input::releaseAll() {
    axes_.clear();
    held_.clear();
    pressedNext_.clear();
    keysNext_.clear();
}

void Input::beginFrame() {
    pressed_ = std::move(pressedNext_);
    // A moved-from set has unspecified contents, so without the clear old presses could turn up
    // again a frame later.
    pressedNext_.clear();
    keys_ = std::move(keysNext_);
    keysNext_.clear();
}

Input::Readings Input::readings() const {
    Readings r;
    // With zeros left out, an axis set back to 0 compares equal to one that was never set, just as
    // both read 0 through axis().
    for (const auto& [name, value] : axes_)
        if (value != 0.0f) r.axes.emplace(name, value);
    r.held = held_;
    r.pressed = pressed_;
    r.keys = keys_;
    return r;
}

void Input::restore(const Readings& r) {
    axes_.clear();
    for (const auto& [name, value] : r.axes) axes_.emplace(name, value);
    held_ = r.held;
    pressed_ = r.pressed;
    keys_ = r.keys;
    pressedNext_.clear();
    keysNext_.clear();
}

}  // namespace engine
