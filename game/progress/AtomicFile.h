// game/progress/AtomicFile.h — replaces a file whole or not at all, so a crash or a full
// disk in the middle of a save never leaves the player with a half-written file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>

namespace game {

/// The system calls a replacement goes through, with POSIX meanings (-1 and errno on
/// failure). Tests swap one of them to make a save fail half-way.
struct FileCalls {
    std::function<int(const char* path, int flags, mode_t mode)> open;
    std::function<ssize_t(int fd, const void* data, std::size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(const char* from, const char* to)> rename;

    static FileCalls system();
};

/// Writes `bytes` to a temporary file beside `file`, flushes it to the disk and renames it
/// over `file`. On failure `file` is as it was, the temporary is gone, and the result says
/// why; on success the result is empty.
[[nodiscard]] std::string replaceFile(const std::filesystem::path& file,
                                      std::span<const std::uint8_t> bytes,
                                      const FileCalls& calls = FileCalls::system());

/// The temporary beside `file` that replaceFile() writes first.
std::filesystem::path temporaryFor(const std::filesystem::path& file);

} // namespace game
