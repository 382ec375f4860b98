// engine/platform/AtomicFile.h — replaces a file whole or not at all, so a crash or a full
// disk in the middle of a save never leaves the player with a half-written file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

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
/// over `file`. On failure returns false, `file` is as it was, the temporary is gone, and
/// `error` says why; `error` is left alone on success. Each call writes a temporary of its own
/// (named after `file`, the process and a counter, created exclusively), so two writers at
/// once never share one: the last rename wins and each sees its own save succeed.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                               std::string& error, const FileCalls& calls = FileCalls::system());

/// The temporary beside `file` that a replacement numbered `attempt` writes first:
/// "<file>.tmp-<process id>-<attempt>".
std::filesystem::path temporaryFor(const std::filesystem::path& file, std::uint64_t attempt);

/// Every temporary of a replacement of `file` now lying beside it (none after a finished one).
std::vector<std::filesystem::path> temporariesBeside(const std::filesystem::path& file);

/// Removes from `folder` (not below it) the regular files named as a replacement's temporary,
/// "<name>.tmp-<process id>-<n>", that a process no longer running left behind when it was
/// killed mid-save; nothing else is touched. Returns what it removed.
std::vector<std::filesystem::path> removeLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace engine
