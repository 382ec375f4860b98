// engine/platform/RegularFile.h — reading a whole file that must be an ordinary file. A FIFO,
// a device or a socket in place of a scene, an asset, a recording or a saved file would block
// the game or feed it forever, so anything but a regular file is refused before a byte is read,
// and a file larger than its kind allows is refused without being read into memory whole.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

enum class FileRefusal {
    None,
    Missing,     ///< no such file (or a path through something that is no folder)
    Folder,      ///< a folder, not a file
    NotRegular,  ///< a FIFO, a device, a socket
    TooLarge,    ///< more than the bytes allowed
    Unreadable,  ///< it exists but cannot be opened or read
};

/// Reads `file` into `bytes`, at most `maxBytes` of them. The file is opened without blocking
/// and checked on the open descriptor, so a FIFO swapped in after a check cannot slip through.
/// Says what kept the file out (None when read), and sets `error` to a short reason then ("is a
/// FIFO, not a regular file"); callers word each kind their own way.
FileRefusal readRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes, std::string& error);

}  // namespace engine
