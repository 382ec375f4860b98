// engine/core/TouchKit.h — whether a runtime's on-screen controls show. They hide while a
// gamepad is in use and come back at the next touch; hidden controls are neither drawn nor
// pressed.
#pragma once

namespace engine {

class TouchKit {
public:
    bool shown() const { return shown_; }
    void setShown(bool shown) { shown_ = shown; }

private:
    bool shown_ = true;
};

} // namespace engine
