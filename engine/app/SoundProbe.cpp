/*
 * Looks for signs of sound on desktop Linux and stops at the first: a driver named in the
 * environment, a sound server's socket or address, then the kernel's list of cards. Other
 * platforms answer true at once.
 */
#include "engine/app/SoundProbe.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

bool soundDeviceMayExist(std::string& why) {
#if defined(__linux__) && !defined(__ANDROID__)
    if (const char* d = std::getenv("SDL_AUDIODRIVER"); d && *d) return true;  // asked for by name
    std::error_code ec;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) {
        const std::filesystem::path r = run;
        if (std::filesystem::exists(r / "pulse" / "native", ec) || std::filesystem::exists(r / "pipewire-0", ec)) return true;
    }
    if (std::getenv("PULSE_SERVER")) return true;
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    // Without cards the kernel's list still holds a line saying so, so its text must be checked
    // too.
    if (cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos && !first.empty()) return true;
    why = "no sound card and no sound server";
    return false;
#else
    (void)why;
    return true;
#endif
}

}  // namespace engine
