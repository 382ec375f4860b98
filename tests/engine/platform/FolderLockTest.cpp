// One instance at a time on a data folder, and what a killed save leaves behind is tidied.
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FolderLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The id of a process that has ended: a child that exits at once and is reaped.
pid_t endedProcess() {
    const pid_t child = ::fork();
    // _exit ends the child without running the exit handlers or flushing the stdio buffers it
    // inherited from the test runner, so nothing is printed twice.
    if (child == 0) ::_exit(0);
    // Until the parent waits for it, an ended child stays in the process table and its id still
    // counts as existing. The wait therefore has to come before the id is handed out as that of an
    // ended process.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

void touch(const fs::path& file) { std::ofstream(file) << "x"; }

}  // namespace

TEST(FolderLock, ASecondClaimOnTheFolderIsRefusedUntilTheFirstEnds) {
    testing_support::TempFolder folder;
    std::string error;
    // Held through a pointer so that the test can end this lock midway with reset() while the
    // second one lives on.
    auto first = std::make_unique<FolderLock>();
    ASSERT_EQ(first->claim(folder.path(), error), FolderLock::Outcome::Held) << error;

    FolderLock second;
    // Both locks belong to this one process, so the refusal has to work between two objects and
    // not just between two processes.
    EXPECT_EQ(second.claim(folder.path(), error), FolderLock::Outcome::HeldByAnother);
    EXPECT_TRUE(second.claimedByAnother());
    EXPECT_FALSE(second.held());
    EXPECT_EQ(error, "another Callejón is playing on the data folder " + folder.path().string());

    // Destroying the holder is what frees the folder. The same refused object then claims again,
    // which shows that a refusal is not final and that claimedByAnother() follows the latest
    // claim.
    first.reset();
    EXPECT_EQ(second.claim(folder.path(), error), FolderLock::Outcome::Held);
    EXPECT_FALSE(second.claimedByAnother());
}

TEST(FolderLock, AFolderThatCannotHoldTheLockIsNoOtherInstance) {
    testing_support::TempFolder folder;
    std::string error;
    FolderLock lock;
    EXPECT_EQ(lock.claim(folder / "no-such-folder", error), FolderLock::Outcome::Unavailable);
    EXPECT_FALSE(lock.claimedByAnother());
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(LeftoverTemporaries, OnlyTheTemporariesOfEndedWritersGo) {
    testing_support::TempFolder folder;
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getpid());
    struct Case {
        std::string name;
        bool removed;
    };
    // A name goes only if it reads as a target name, ".tmp-", the id of an ended process, "-" and
    // a number, with nothing after it. The last four rows each break one part: no number, a letter
    // before the id, no target name, a suffix.
    const std::vector<Case> cases{
        {"DataAdministrador.Data.tmp-" + dead + "-0", true},
        {"Tienda01.Data.tmp-" + dead + "-17", true},
        {"DataAdministrador.Data.tmp-" + alive + "-3", false},  // a save running now
        {"DataAdministrador.Data", false},
        {"notas.txt", false},
        {"DataAdministrador.Data.tmp-" + dead, false},
        {"DataAdministrador.Data.tmp-x" + dead + "-1", false},
        {".tmp-" + dead + "-1", false},
        {"DataAdministrador.Data.tmp-" + dead + "-1.bak", false},
    };
    for (const Case& c : cases) touch(folder / c.name);
    // The folder and the link below carry names that fit the pattern, so only their kind can spare
    // them.
    fs::create_directory(folder / ("Carpeta.Data.tmp-" + dead + "-2"));
    fs::create_symlink(folder / "notas.txt", folder / ("Enlace.Data.tmp-" + dead + "-4"));
    fs::create_directory(folder / "dentro");
    // One level down, a fitting name on a regular file stays: the sweep does not enter subfolders.
    touch(folder / "dentro" / ("DataAdministrador.Data.tmp-" + dead + "-5"));

    EXPECT_EQ(removeLeftoverTemporaries(folder.path()).size(), 2u);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder / ("Carpeta.Data.tmp-" + dead + "-2")));
    EXPECT_TRUE(fs::is_symlink(folder / ("Enlace.Data.tmp-" + dead + "-4")));
    EXPECT_TRUE(fs::exists(folder / "dentro" / ("DataAdministrador.Data.tmp-" + dead + "-5")));
}
