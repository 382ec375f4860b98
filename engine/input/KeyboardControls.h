// engine/input/KeyboardControls.h — the desktop's keys on the touch kit's names: WASD and the
// arrow keys move the "Joystick" axes, Shift holds "J", and every key press is also a key
// press by its own name ("k", "l"), which the game reads beside "K" and "L". Key names are
// lower case ("a", "left", "left shift"). The axes are written only when a movement key
// changes, so a thumb on the touch stick is not overridden by idle keys.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace engine {

class Input;

class KeyboardControls {
public:
    explicit KeyboardControls(Input& input) : input_(input) {}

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

    Input& input_;
    std::set<std::string> held_;
};

} // namespace engine
