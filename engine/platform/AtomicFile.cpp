/*
 * Saves bytes by filling a fresh temporary and renaming it over the target, and clears away
 * temporaries whose process has gone. replaceFile drives a save: openOwnTemporary finds a free
 * name, writeAll fills it, then flush, close and rename follow in that order. The name made by
 * temporaryFor is parsed by writerOf and matched by temporariesBeside, so its format has to change
 * in all three together.
 */
#include "engine/platform/AtomicFile.h"

#include "engine/core/Stored.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <string_view>
#include <unistd.h>

namespace engine {
namespace {

// The error number is a parameter so that errno is read before the string work here, which may
// change it.
std::string failure(const char* step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

// A write may take fewer bytes than asked: if 4 of 10 are taken, the next call gets the remaining
// 6. On false the cause is in errno for the caller's message.
bool writeAll(const FileCalls& calls, int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = calls.write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;  // a write that makes no progress would loop forever
            return false;
        }
        bytes = bytes.subspan(std::size_t(n));
    }
    return true;
}

// Makes the rename itself survive a power cut. The new file is in place already, so a
// folder that cannot be flushed is no reason to report the save as failed.
void flushFolder(const std::filesystem::path& folder) {
    const char* path = folder.empty() ? "." : folder.c_str();
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileCalls FileCalls::system() {
    return {
        [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
        [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
        [](int fd) { return ::fsync(fd); },
        [](const char* from, const char* to) { return ::rename(from, to); },
    };
}

std::filesystem::path temporaryFor(const std::filesystem::path& file, std::uint64_t attempt) {
    std::filesystem::path temporary = file;
    // Appending with += keeps the temporary in the target's folder, since rename cannot cross
    // filesystems. Attempt 3 for save.dat in process 412 gives save.dat.tmp-412-3.
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    return temporary;
}

std::vector<std::filesystem::path> temporariesBeside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> found;
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code ec;
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().filename().string().starts_with(prefix)) found.push_back(it->path());
    return found;
}

namespace {

bool allDigits(std::string_view s) {
    return !s.empty() && s.size() <= 19 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id of a name "<name>.tmp-<pid>-<n>", or 0 when the name is not of that shape.
pid_t writerOf(const std::string& name) {
    // The last marker counts, so a file whose own name holds .tmp- still parses. For a.tmp-412-3,
    // tmp is 1, rest is 412-3, dash is 3 and the result is 412.
    const std::size_t tmp = name.rfind(".tmp-");
    if (tmp == std::string::npos || tmp == 0) return 0;
    const std::string_view rest = std::string_view(name).substr(tmp + 5);
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1))) return 0;
    const long long pid = std::stoll(std::string(rest.substr(0, dash)));
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(pid) : 0;
}

// Signal 0 delivers nothing and just tests that the process exists. A failure other than ESRCH,
// such as EPERM for another user's process, counts as running, so its temporary stays.
bool stillRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH; }

}  // namespace

std::vector<std::filesystem::path> removeLeftoverTemporaries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> removed;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        // symlink_status does not follow links, so a link named like a temporary is passed over,
        // as is an entry whose type cannot be read.
        if (it->symlink_status(typeError).type() != std::filesystem::file_type::regular) continue;
        const pid_t pid = writerOf(it->path().filename().string());
        if (pid == 0 || stillRunning(pid)) continue;
        std::error_code removeError;
        if (std::filesystem::remove(it->path(), removeError)) removed.push_back(it->path());
    }
    return removed;
}

namespace {

/// Opens a temporary of this replacement's own; a name left by a crashed run of a process
/// with the same id is skipped, not reused.
int openOwnTemporary(const FileCalls& calls, const std::filesystem::path& file, std::filesystem::path& temporary) {
    static std::atomic<std::uint64_t> counter{0};
    constexpr int kTries = 64;
    for (int i = 0; i < kTries; ++i) {
        temporary = temporaryFor(file, counter++);
        const int fd = calls.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a taken name is worth another number; other errors go back at once with errno
        // intact. The last name tried stays in temporary for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

bool replaceFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes, std::string& error,
                 const FileCalls& calls) {
    std::filesystem::path temporary;
    const int fd = openOwnTemporary(calls, file, temporary);
    if (fd < 0) {
        error = failure("cannot create", temporary, errno);
        return false;
    }

    std::string why;
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // incomplete contents. Until the rename, the target itself is not touched.
    if (!writeAll(calls, fd, bytes)) why = failure("cannot write", temporary, errno);
    else if (calls.fsync(fd) != 0) why = failure("cannot flush", temporary, errno);
    // close stands first in the condition so the descriptor is released after a failed write too;
    // why.empty() keeps the earliest cause.
    if (::close(fd) != 0 && why.empty()) why = failure("cannot close", temporary, errno);
    if (why.empty() && calls.rename(temporary.c_str(), file.c_str()) != 0)
        why = failure("cannot rename over", file, errno);

    if (!why.empty()) {
        ::unlink(temporary.c_str());
        error = std::move(why);
        return false;
    }
    flushFolder(file.parent_path());
    engine::noteFileStored();
    return true;
}

}  // namespace engine
