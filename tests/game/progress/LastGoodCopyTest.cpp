// One damaged byte never costs the player everything: a store keeps the file it replaces as
// the last good copy, a damaged file is set aside instead of written over, and a fetch reads
// the last good copy when the file itself cannot be read. A second instance saves nothing.
#include "game/progress/SavedFile.h"

#include "ProgressTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Send.h"
#include "engine/ui/Label.h"
#include "game/contract/Names.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace game;
using namespace progress_test;
using engine::LogCapture;
namespace fs = std::filesystem;

namespace {

const DataGame kOlder{5000, 1, 2, 2, 3};
const DataGame kNewer{6200, 2, 4, 2, 3};

struct Damage {
    const char* name;
    Bytes (*make)(const Bytes& good);
};

// Damaged forms of a good saved game, each one a thing a disk, a tool or a hand can do.
const Damage kDamages[] = {
    {"empty", [](const Bytes&) { return Bytes{}; }},
    {"cut before the end record", [](const Bytes& g) { return Bytes(g.begin(), g.end() - 1); }},
    {"cut in the header", [](const Bytes& g) { return Bytes(g.begin(), g.begin() + 9); }},
    {"a flipped byte in the class name", [](const Bytes& g) { Bytes b = g; b[b.size() - 95] ^= 0x20; return b; }},
    {"a wrong member type", [](const Bytes& g) { Bytes b = g; b[b.size() - 27] = 11; return b; }},
    {"zeros", [](const Bytes& g) { return Bytes(g.size(), 0); }},
    {"another record", [](const Bytes&) { return savedBytes(Compra{1, true}); }},
    {"text", [](const Bytes&) { return str("{\"Dinero\": 5000}"); }},
};

class DamagedSave : public ::testing::TestWithParam<Damage> {
protected:
    fs::path file() const { return saveGameFile(data.path()); }
    fs::path lastGood() const { return data / "last-good"; }
    // Two generations stored, then the newer one damaged in place.
    Bytes damageTheNewerGeneration() {
        EXPECT_TRUE(store(kOlder, file(), lastGood()));
        EXPECT_TRUE(store(kNewer, file(), lastGood()));
        const Bytes damaged = GetParam().make(savedBytes(kNewer));
        writeFile(file(), damaged);
        return damaged;
    }
    TempFolder data;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

}  // namespace

TEST_P(DamagedSave, FetchReadsTheLastGoodCopyAndSaysSoInOneLine) {
    const Bytes damaged = damageTheNewerGeneration();
    LogCapture log;
    EXPECT_EQ(fetch<DataGame>(file(), FetchPrint::WordAndPath, lastGood()), kOlder);
    ASSERT_EQ(log.lines().size(), 3u) << log.lines()[0];
    EXPECT_EQ(log.lines()[0].find("saved file " + file().string() + " ignored: "), 0u);
    EXPECT_NE(log.lines()[0].find("reading its last good copy " + (lastGood() / "DataAdministrador.Data").string()),
              std::string::npos);
    EXPECT_EQ(log.lines()[1], "cargar");
    EXPECT_EQ(readFile(file()), damaged) << "a fetch changes no file";
}

TEST_P(DamagedSave, StoreSetsTheDamagedFileAsideAndNeverWritesOverIt) {
    const Bytes damaged = damageTheNewerGeneration();
    LogCapture log;
    ASSERT_TRUE(store(kNewer, file(), lastGood()));
    EXPECT_EQ(log.count("set aside as " + file().string() + ".damaged-1"), 1) << log.lines()[0];
    EXPECT_EQ(readFile(fs::path(file().string() + ".damaged-1")), damaged);
    EXPECT_EQ(fetch<DataGame>(file()), kNewer);
    EXPECT_EQ(fetch<DataGame>(lastGood() / "DataAdministrador.Data"), kOlder) << "the damaged file is no good copy";

    // A second damage goes beside the first, which stays as it was.
    writeFile(file(), damaged);
    ASSERT_TRUE(store(kNewer, file(), lastGood()));
    EXPECT_EQ(readFile(fs::path(file().string() + ".damaged-2")), damaged);
    EXPECT_EQ(readFile(fs::path(file().string() + ".damaged-1")), damaged);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSave, ::testing::ValuesIn(kDamages));

TEST(LastGoodCopy, EachStoreKeepsTheGenerationBefore) {
    TempFolder data;
    const fs::path file = saveGameFile(data.path());
    const fs::path copy = data / "last-good" / "DataAdministrador.Data";
    ASSERT_TRUE(store(kOlder, file, data / "last-good"));
    EXPECT_FALSE(fs::exists(copy)) << "a first store has nothing to keep";
    ASSERT_TRUE(store(kNewer, file, data / "last-good"));
    EXPECT_EQ(readFile(copy), savedBytes(kOlder));
    ASSERT_TRUE(store(kOlder, file, data / "last-good"));
    EXPECT_EQ(readFile(copy), savedBytes(kNewer));
}

TEST(LastGoodCopy, AMissingFileWithAGoodCopyReadsTheCopy) {
    TempFolder data;
    const fs::path file = saveGameFile(data.path());
    ASSERT_TRUE(store(kOlder, file, data / "last-good"));
    ASSERT_TRUE(store(kNewer, file, data / "last-good"));
    fs::remove(file);
    LogCapture log;
    EXPECT_EQ(fetch<DataGame>(file, FetchPrint::WordAndPath, data / "last-good"), kOlder);
    EXPECT_EQ(log.count("saved file " + file.string() + " is missing; reading its last good copy"), 1);
}

// The menu as a player meets it: the newer saved game was damaged while the game was closed.
TEST(LastGoodCopy, TheMenuOpensOnTheLastGoodGenerationAndKeepsTheDamagedFile) {
    testing_support::MenuWorld world;
    world.rt.lastGoodFolder = world.data / "last-good";
    const fs::path file = saveGameFile(world.data.path());
    ASSERT_TRUE(store(kOlder, file, world.rt.lastGoodFolder));
    ASSERT_TRUE(store(kNewer, file, world.rt.lastGoodFolder));
    Bytes damaged = savedBytes(kNewer);
    damaged[damaged.size() - 60] ^= 0xff;  // a byte of a member name
    writeFile(file, damaged);

    world.open("Menu");
    EXPECT_EQ(world.component<engine::Label>("Interfaz/ArribaDerecha/ContadorDeDinero").text, "5000");
    EXPECT_EQ(readFile(fs::path(file.string() + ".damaged-1")), damaged);
    const auto saved = fetch<DataGame>(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Dinero, 5000);
    EXPECT_EQ(saved->NivelGrafico, 2);
    EXPECT_EQ(saved->VidasExtra, 2);
}

// Two runtimes on one folder: the one that found the folder held reads, and writes nothing.
TEST(SecondInstance, ReadsTheSavedGameAndWritesNone) {
    testing_support::MenuWorld first;
    const fs::path file = saveGameFile(first.data.path());
    ASSERT_TRUE(store(kOlder, file));
    first.open("Menu");

    testing_support::MenuWorld second;
    second.rt.dataFolder = first.data.path();
    second.rt.savesRefused = true;
    second.open("Menu");
    EXPECT_EQ(second.component<engine::Label>("Interfaz/ArribaDerecha/ContadorDeDinero").text, "5000");
    const Bytes before = readFile(file);
    engine::send(second.object("Usuario"), game::msg::AdsMoney);
    EXPECT_EQ(readFile(file), before);
    EXPECT_GE(second.log.count("not saved: another instance holds the data folder"), 1);
    EXPECT_FALSE(second.log.contains("guardar"));
}

TEST(LastGoodCopy, AFifoInPlaceOfTheSavedGameIsRefusedAtOnceAndTheCopyRead) {
    TempFolder data;
    const fs::path file = saveGameFile(data.path());
    ASSERT_TRUE(store(kOlder, file, data / "last-good"));
    ASSERT_TRUE(store(kNewer, file, data / "last-good"));
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    LogCapture log;
    EXPECT_EQ(fetch<DataGame>(file, FetchPrint::WordAndPath, data / "last-good"), kOlder);
    EXPECT_EQ(log.count("it is not a regular file (it is a FIFO)"), 1) << log.lines()[0];
}
