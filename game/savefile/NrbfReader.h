// game/savefile/NrbfReader.h — reads one MS-NRBF stream of the kind our saved files hold.
#pragma once

#include "game/savefile/Nrbf.h"

#include <cstdint>
#include <span>

namespace game {

/// Accepts a stream header, library records, one class record with primitive members and
/// their values, and the end record; any library name, any member order. Refuses everything
/// else with the reason, never allocating more than the stream could hold. Bytes after the
/// end record are not looked at.
Decoded<NrbfObject> readNrbf(std::span<const std::uint8_t> stream);

}  // namespace game
