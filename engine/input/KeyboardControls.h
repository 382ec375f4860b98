// engine/input/KeyboardControls.h — the desktop's keys on the touch kit's names: WASD and the
// arrow keys move the "Joystick" axes, Shift holds "J", and every key press is also a key
// press by its own name ("k", "l"), which the game reads beside "K" and "L". Key names are
// lower case ("a", "left", "left shift"). The keys are one hand among others (engine/core/
// Hands.h): letting go of Shift keeps "J" held while a finger holds it, and releasing the
// arrows hands the stick back to a thumb still on it.
#pragma once

#include <memory>

#include <set>
#include <string>
#include <string_view>

namespace engine {

class Hands;
class Runtime;

class KeyboardControls {
public:
    explicit KeyboardControls(Runtime& rt);
    KeyboardControls(const KeyboardControls&) = delete;
    KeyboardControls& operator=(const KeyboardControls&) = delete;
    ~KeyboardControls();

    void keyDown(std::string_view key);
    void keyUp(std::string_view key);
    /// Lets go of every key (the window lost focus).
    void releaseAll();

    static bool movesStick(std::string_view key);
    static bool holdsRun(std::string_view key);

private:
    void publishStick();
    void publishRun();
    bool down(std::string_view k) const { return held_.contains(std::string(k)); }

    std::weak_ptr<Hands> hands_;  // the runtime may end first
    std::set<std::string> held_;
};

}  // namespace engine
