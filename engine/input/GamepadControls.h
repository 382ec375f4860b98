// engine/input/GamepadControls.h — a game controller on the touch kit's names: the left stick
// moves the "Joystick" axes (y up, a dead zone), A presses "K", B presses "L", the right
// shoulder holds "J", and Start presses the key "pad start". Values come already normalised to
// [-1, 1] from the app's SDL mapping.
#pragma once

#include "engine/core/Math.h"

#include <memory>

namespace engine {

class Hands;
class Runtime;

enum class PadButton {
    A,
    B,
    RightShoulder,
    Start,
    Other
};

/// The key name a pad's Start button presses.
inline constexpr const char* kPadStartKey = "pad start";

class GamepadControls {
public:
    static constexpr float kDeadZone = 0.2f;

    explicit GamepadControls(Runtime& rt);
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
    std::weak_ptr<Hands> hands_;  // the runtime may end first
};

}  // namespace engine
