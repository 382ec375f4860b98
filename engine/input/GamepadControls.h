// engine/input/GamepadControls.h — a game controller on the touch kit's names: the left stick
// moves the "Joystick" axes (y up, a dead zone), A presses "K", B presses "L", the right
// shoulder holds "J". Values come already normalised to [-1, 1] from the app's SDL mapping.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class Input;

enum class PadButton { A, B, RightShoulder, Other };

class GamepadControls {
public:
    static constexpr float kDeadZone = 0.2f;

    explicit GamepadControls(Input& input) : input_(input) {}
    GamepadControls(const GamepadControls&) = delete;
    GamepadControls& operator=(const GamepadControls&) = delete;
    ~GamepadControls();

    /// The left stick, x right and y up.
    void stick(Vec2 value);
    void buttonDown(PadButton b);
    void buttonUp(PadButton b);
    /// The pad went away: centre the stick, let go of the run button.
    void disconnect();

private:
    Input& input_;
};

} // namespace engine
