// engine/core/Input.h — the one input interface that fingers, keys, pads and scripted runs
// all drive, and that game code queries by name each frame.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Input {
public:
    /// Everything game code can read in one frame: what a recording keeps and a replay restores.
    struct Readings {
        std::map<std::string, float, std::less<>> axes;  ///< "Joystick/Horizontal" → value; zeros left out
        std::set<std::string, std::less<>> held;
        std::set<std::string, std::less<>> pressed;
        std::set<std::string, std::less<>> keys;
        bool operator==(const Readings&) const = default;
    };

    // Queried by game code.
    /// An axis of a named controller, in [-1, 1] ("Joystick", "Horizontal").
    float axis(std::string_view controller, std::string_view axis) const;
    /// A named touch button held down now.
    bool buttonHeld(std::string_view button) const;
    /// A named touch button pressed during this frame.
    bool buttonPressed(std::string_view button) const;
    /// A keyboard key pressed during this frame ("k").
    bool keyPressed(std::string_view key) const;

    // Driven by devices and scripts. Presses land in the next frame's readings.
    void setAxis(std::string_view controller, std::string_view axis, float value);
    void setButtonHeld(std::string_view button, bool held);
    void pressButton(std::string_view button);
    void pressKey(std::string_view key);
    void releaseAll();

    /// Called by the frame loop before anything reads input.
    void beginFrame();

    /// This frame's readings.
    Readings readings() const;
    /// Makes this frame read exactly `r` (a replay); presses already queued for the next
    /// frame are dropped, since the replay brings that frame's own.
    void restore(const Readings& r);

private:
    static std::string key(std::string_view a, std::string_view b);
    std::map<std::string, float, std::less<>> axes_;
    std::set<std::string, std::less<>> held_;
    std::set<std::string, std::less<>> pressedNext_, pressed_;
    std::set<std::string, std::less<>> keysNext_, keys_;
};

}  // namespace engine
