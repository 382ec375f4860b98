// game/savefile/NrbfReader.h — reads one MS-NRBF stream of the kind our saved files hold.
#pragma once

#include "game/savefile/Nrbf.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace game {

/// Accepts a stream header, library records, one class record with primitive members and
/// their values, and the end record; any library name, any member order. Refuses everything
/// else, empty with `error` the reason, never allocating more than the stream could hold.
/// Bytes after the end record are not looked at.
std::optional<NrbfObject> readNrbf(std::span<const std::uint8_t> stream, std::string& error);

}  // namespace game
