// tools/callejon-sfx/Effects.h — the game's sound effects, each a recipe of a few seconds at
// most, named by the file it goes to.
#pragma once

#include <string_view>
#include <vector>

namespace sfx {

struct Effect {
    std::string_view file;     ///< under assets/sounds/
    std::string_view meaning;  ///< what the player hears it for
    std::vector<double> (*make)();
};

const std::vector<Effect>& effects();

}  // namespace sfx
