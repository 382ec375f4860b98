/*
 * Reads a whole file through one descriptor after checking its kind and size. readRegularFile
 * leaves the work to readWhole, which returns a refusal with its reason, and copies that reason
 * out only when there is a refusal. Checks and reads share the descriptor, so they concern the
 * same file even if the path is replaced meanwhile.
 */
#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

const char* kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISDIR(mode)) return "a folder";
    return "not a regular file";
}

struct Outcome {
    FileRefusal refusal = FileRefusal::None;
    std::string why;
};

Outcome refused(FileRefusal r, std::string why) { return {r, std::move(why)}; }

// Closes the descriptor on each of readWhole's returns. Copying is deleted because two owners
// would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

Outcome readWhole(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes) {
    // Cleared before the open, so a file refused there or by the checks leaves an empty string,
    // not the caller's old contents.
    bytes.clear();
    // O_NONBLOCK: opening a FIFO with no writer would otherwise wait for one forever.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int why = errno;
        if (why == ENOENT || why == ENOTDIR) return refused(FileRefusal::Missing, "there is no such file");
        return refused(FileRefusal::Unreadable, std::strerror(why));
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return refused(FileRefusal::Unreadable, std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return refused(FileRefusal::Folder, "is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return refused(FileRefusal::NotRegular, std::string("is ") + kindOf(st.st_mode) + ", not a regular file");
    // A file of exactly maxBytes passes. This early check spares reading a file already known to
    // be too big.
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return refused(FileRefusal::TooLarge, "is larger than its kind allows");
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    // Read to the end, not to the size seen: a file still growing stops at the limit.
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return refused(FileRefusal::Unreadable, std::strerror(errno));
        if (n == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(n));
        // With a limit of 100 and 90 bytes held, a read of 20 gives 110 and the partial contents
        // are dropped. The overshoot before this check is at most one chunk.
        if (bytes.size() > maxBytes) {
            bytes.clear();
            return refused(FileRefusal::TooLarge, "is larger than its kind allows");
        }
    }
    return {};
}

}  // namespace

FileRefusal readRegularFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& bytes, std::string& error) {
    const Outcome read = readWhole(file, maxBytes, bytes);
    if (read.refusal != FileRefusal::None) error = read.why;
    return read.refusal;
}

}  // namespace engine
