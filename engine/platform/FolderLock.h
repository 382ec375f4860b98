// engine/platform/FolderLock.h — one instance at a time on a data folder. Two games saving to
// one folder would each write its own money over the other's, so the first to start holds an
// advisory lock on the folder for as long as it runs; a second one is told so and saves nothing.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    FolderLock() = default;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    enum class Outcome {
        Held,
        HeldByAnother,
        Unavailable
    };

    /// Takes the lock on `folder` (the file "<folder>/Callejon.lock", made if missing). A lock
    /// another process or another FolderLock holds is never waited for. `error` says why when
    /// the result is not Held.
    Outcome claim(const std::filesystem::path& folder, std::string& error);
    bool held() const { return fd_ >= 0; }
    /// The last claim found the folder held by another instance.
    bool claimedByAnother() const { return byAnother_; }

    static constexpr const char* kFileName = "Callejon.lock";

private:
    int fd_ = -1;
    bool byAnother_ = false;
};

}  // namespace engine
