// engine/app/SoundProbe.h — whether opening a sound device is worth trying. On a Linux box with
// no sound card and no sound server (a CI machine under Xvfb), SDL's ALSA attempt fills the
// terminal with ALSA's own errors before failing; the game skips it and plays silent.
#pragma once

#include <string>

namespace engine {

/// False (with `why` set) when there is plainly no device to open; true when SDL should try.
bool soundDeviceMayExist(std::string& why);

}  // namespace engine
