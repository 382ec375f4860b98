#include "engine/platform/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

FolderLock::Outcome FolderLock::claim(const std::filesystem::path& folder, std::string& error) {
    if (fd_ >= 0) return Outcome::Held;
    const std::filesystem::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return Outcome::Unavailable;
    }
    // flock belongs to this open file, so a second claim in the same process is refused too.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd);
        error = why == EWOULDBLOCK ? "another Callejón is playing on the data folder " + folder.string()
                                   : "cannot lock " + file.string() + ": " + std::strerror(why);
        byAnother_ = why == EWOULDBLOCK;
        return byAnother_ ? Outcome::HeldByAnother : Outcome::Unavailable;
    }
    fd_ = fd;
    byAnother_ = false;
    return Outcome::Held;
}

}  // namespace engine
