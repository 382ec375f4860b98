// engine/input/TouchKit.h — whether the on-screen controls show. They hide while a gamepad
// is in use and come back at the next touch; hidden controls are neither drawn nor pressed.
#pragma once

namespace engine::touchkit {
bool shown();
void setShown(bool shown);
} // namespace engine::touchkit
