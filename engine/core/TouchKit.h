// engine/core/TouchKit.h — whether a runtime's on-screen controls show. They hide while a
// gamepad is in use and come back at the next touch; hidden controls are neither drawn nor
// pressed. It also keeps which kind of hand played last, so help can name the right controls.
#pragma once

namespace engine {

/// The kinds of hand a player plays with. Keys stand for a desktop until a touch or a pad says
/// otherwise.
enum class InputDevice {
    Keys,
    Touch,
    Pad
};

class TouchKit {
public:
    bool shown() const { return shown_; }
    void setShown(bool shown) { shown_ = shown; }

    InputDevice lastDevice() const { return lastDevice_; }
    void setLastDevice(InputDevice d) { lastDevice_ = d; }

private:
    bool shown_ = true;
    InputDevice lastDevice_ = InputDevice::Keys;
};

}  // namespace engine
