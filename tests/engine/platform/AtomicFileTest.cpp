// A replacement that fails at any step leaves the old file exactly as it was.
#include "engine/platform/AtomicFile.h"

#include "game/progress/ProgressTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

using namespace engine;
using namespace progress_test;
namespace fs = std::filesystem;

namespace {

// The two contents differ in length and in every byte, so a cut-off or mixed file equals neither.
const Bytes kOld = Bytes(190, 0xAA);
const Bytes kNew = Bytes(264, 0x55);

// System calls where one step fails, or writes a few bytes at a time.
struct Faults {
    bool open = false;
    // Counts calls, not bytes: 0 fails the very first write. With 3 and chunks of 40 bytes, 120 of
    // the 264 bytes are written before the failure.
    int writesBeforeFailing = -1;  ///< -1: never fails
    std::size_t writeChunk = 0;    ///< 0: whole; else at most this many bytes per call
    bool interruptFirstWrite = false;
    bool fsync = false;
    bool rename = false;
};

// The lambdas copy the faults but hold `writes` by reference, so the caller's counter must outlive
// the returned calls. Steps without a fault go on to the real system calls.
FileCalls faulty(const Faults& f, int& writes) {
    FileCalls calls = FileCalls::system();
    const FileCalls real = FileCalls::system();
    calls.open = [=](const char* path, int flags, mode_t mode) {
        // The comma expression sets errno and then yields -1, which is how the real call reports a
        // failure.
        if (f.open) return errno = EACCES, -1;
        return real.open(path, flags, mode);
    };
    calls.write = [=, &writes](int fd, const void* data, std::size_t size) -> ssize_t {
        const int call = writes++;
        // The interrupted call is counted too, so the retry is call 1 and goes through.
        if (f.interruptFirstWrite && call == 0) return errno = EINTR, -1;
        // The default of -1 never matches, since calls are numbered from 0.
        if (call == f.writesBeforeFailing) return errno = ENOSPC, -1;
        return real.write(fd, data, f.writeChunk ? std::min(size, f.writeChunk) : size);
    };
    calls.fsync = [=](int fd) {
        if (f.fsync) return errno = EIO, -1;
        return real.fsync(fd);
    };
    calls.rename = [=](const char* from, const char* to) {
        if (f.rename) return errno = EXDEV, -1;
        return real.rename(from, to);
    };
    return calls;
}

}  // namespace

TEST(AtomicFile, FailureAtAnyStepKeepsTheOldFile) {
    struct Case {
        const char* name;
        Faults faults;
        const char* reason;
    };
    // The first write failure is checked by the system's text for ENOSPC, the others by the step
    // named in the message, so both parts of the error are covered.
    const std::vector<Case> cases{
        {"temporary cannot be created", {.open = true}, "cannot create"},
        {"disk full at once", {.writesBeforeFailing = 0}, "No space left"},
        {"disk full half-way", {.writesBeforeFailing = 3, .writeChunk = 40}, "cannot write"},
        {"flush to disk fails", {.fsync = true}, "cannot flush"},
        {"rename fails", {.rename = true}, "cannot rename over"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder / "DataAdministrador.Data";
        writeFile(file, kOld);
        int writes = 0;
        std::string error;
        EXPECT_FALSE(replaceFile(file, kNew, error, faulty(c.faults, writes)));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(readFile(file), kOld);
        // Holds for failures after the temporary was created as well, so each of those paths has
        // to remove it.
        EXPECT_TRUE(temporariesBeside(file).empty());
    }
}

// A write may accept fewer bytes than asked or stop with EINTR, and neither is an error. In chunks
// of 100 the 264 bytes go out as 100, 100 and 64, after one interrupted call.
TEST(AtomicFile, ShortAndInterruptedWritesStillWriteEverything) {
    const std::vector<Faults> cases{
        {},
        {.writeChunk = 1},
        {.writeChunk = 100, .interruptFirstWrite = true},
    };
    for (const Faults& f : cases) {
        TempFolder folder;
        const fs::path file = folder / "AjustesControles.Data";
        writeFile(file, kOld);
        int writes = 0;
        std::string error;
        EXPECT_TRUE(replaceFile(file, kNew, error, faulty(f, writes)));
        EXPECT_EQ(error, "");
        EXPECT_EQ(readFile(file), kNew);
        EXPECT_TRUE(temporariesBeside(file).empty());
    }
}

TEST(AtomicFile, CreatesAMissingFileAndStepsOverAStaleTemporaryOfItsOwnName) {
    // A crashed run of a process that had this process's id left its temporary behind.
    TempFolder folder;
    const fs::path file = folder / "Tienda.Data";
    // Takes the first four names this process would try. The stale files are longer than the new
    // content, so reusing one without emptying it would leave a tail.
    for (std::uint64_t attempt = 0; attempt < 4; ++attempt) writeFile(temporaryFor(file, attempt), Bytes(1000, 0x11));
    std::string error;
    EXPECT_TRUE(replaceFile(file, kNew, error));
    EXPECT_EQ(error, "");
    EXPECT_EQ(readFile(file), kNew);
    EXPECT_EQ(readFile(temporaryFor(file, 0)), Bytes(1000, 0x11)) << "someone else's file is left as it is";
    EXPECT_EQ(temporariesBeside(file).size(), 4u) << "and none of its own";
}

TEST(AtomicFile, TwoWritersAtOnceBothSucceedAndTheLastRenameWins) {
    // The second save runs whole while the first is half-way through writing its temporary.
    TempFolder folder;
    const fs::path file = folder / "DataAdministrador.Data";
    writeFile(file, kOld);
    const Bytes second(77, 0x22);
    // Starts as a non-empty text, so the check below fails if the nested save never happens.
    std::string secondError = "not run";
    bool secondSaved = false;
    FileCalls calls = FileCalls::system();
    const FileCalls real = FileCalls::system();
    int writes = 0;
    calls.write = [&](int fd, const void* data, std::size_t size) -> ssize_t {
        // True on the second write only, when 100 bytes of the first temporary are written. The
        // nested save uses the plain system calls and so does not come back into this lambda.
        // Sharing one temporary name would make the two saves spoil each other.
        if (writes++ == 1) {
            secondError.clear();
            secondSaved = replaceFile(file, second, secondError);
        }
        // The limit of 100 bytes splits the 264 into several calls; a single whole write would
        // never reach the nested save.
        return real.write(fd, data, std::min<std::size_t>(size, 100));
    };
    std::string error;
    EXPECT_TRUE(replaceFile(file, kNew, error, calls));
    EXPECT_EQ(error, "");
    EXPECT_TRUE(secondSaved);
    EXPECT_EQ(secondError, "");
    EXPECT_EQ(readFile(file), kNew) << "the first writer renamed last";
    EXPECT_TRUE(temporariesBeside(file).empty());
}
