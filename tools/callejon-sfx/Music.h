// tools/callejon-sfx/Music.h — the game's music: one short loop for the menu and one per level,
// played from a step pattern of drums, bass and a lead. Music goes out at a quarter of the
// effects' rate in 8 bits, and each loop repeats whole bars sample for sample, so a loop of
// several seconds packs into little more than two bars.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace sfx {

inline constexpr int kMusicRate = 11025;  ///< samples per second, mono, 8-bit

struct Track {
    std::string_view file;     ///< under assets/sounds/
    std::string_view meaning;  ///< where the player hears it
    std::vector<double> (*make)();
};

const std::vector<Track>& tracks();

}  // namespace sfx
