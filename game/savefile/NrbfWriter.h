// game/savefile/NrbfWriter.h — turns one object into a complete MS-NRBF stream.
#pragma once

#include "game/savefile/Nrbf.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

/// The stream header, one library record naming `libraryName`, the class record with its
/// member names and types, the raw values, and the end record; little-endian throughout.
/// Writes whatever it is given, so tests can build streams the reader must refuse.
std::vector<std::uint8_t> writeNrbf(const NrbfObject& object, std::string_view libraryName);

}  // namespace game
