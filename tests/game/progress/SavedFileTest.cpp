// The store and fetch steps on real files in a fresh data folder.
#include "game/progress/SavedFile.h"

#include "ProgressTestSupport.h"
#include "SavedRecordTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/progress/SavedFileNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace game;
using namespace progress_test;
using engine::LogCapture;
namespace fs = std::filesystem;

namespace {

class SavedFileTest : public ::testing::Test {
protected:
    TempFolder folder;
};

// Two different values and the usual file for each kind of record. The general template has no
// body, so a record type added to SavedRecordTypes without its own Sample stops the build instead
// of going untested.
template <class R>
struct Sample;
template <>
struct Sample<DataGame> {
    // Values here must be ones that fetch accepts, because the typed tests expect both samples to
    // read back equal.
    static DataGame first() { return {1500, 2, 5, 1, 3}; }
    static DataGame second() { return {40, 0, 1, 0, 2}; }
    static fs::path file(const fs::path& in) { return saveGameFile(in); }
};
template <>
struct Sample<Compra> {
    // The two samples differ only in the flag, so a store that lost it would fail the rewrite
    // test.
    static Compra first() { return {3, true}; }
    static Compra second() { return {3, false}; }
    static fs::path file(const fs::path& in) { return *purchaseFile(in, "Tienda_Chino"); }
};
template <>
struct Sample<DataControles> {
    // Negative, fractional and zero values together. The comparison after the round trip is exact,
    // which works for 0.9f too because the file holds the float's own four bytes.
    static DataControles first() { return {-310.5f, -160, 0, 1.25f, 300, -150.75f, 0, 0.9f}; }
    static DataControles second() { return {-200, -100, 0, 1, 250, -120, 0, 1}; }
    static fs::path file(const fs::path& in) { return controlLayoutFile(in); }
};

template <>
struct Sample<DataAvance> {
    // A level below 0 would be refused by fetch, so samples stay at 0 or above.
    static DataAvance first() { return {3}; }
    static DataAvance second() { return {4}; }
    static fs::path file(const fs::path& in) { return progressFile(in); }
};
template <>
struct Sample<DataSonido> {
    // Both volumes must lie between 0 and 1; the samples include the two ends, which are accepted.
    static DataSonido first() { return {0.25f, 1}; }
    static DataSonido second() { return {0, 0.5f}; }
    static fs::path file(const fs::path& in) { return soundSettingsFile(in); }
};

// The base class of a template is looked up late, which is why the typed tests must write
// this->folder instead of folder.
template <class R>
class SavedRecordFile : public SavedFileTest {};
using Records = progress_test::SavedRecordTypes;
// Runs each typed test below once per type in the shared list, so a new record type gets the whole
// set without new test code.
TYPED_TEST_SUITE(SavedRecordFile, Records);

using Lines = std::vector<std::string>;

}  // namespace

TYPED_TEST(SavedRecordFile, RoundTripPrintsGuardarAndCargarWithThePath) {
    using S = Sample<TypeParam>;
    const fs::path file = S::file(this->folder.path());
    {
        // The inner block ends this capture before the next begins, so each holds the lines of one
        // step only.
        LogCapture log;
        ASSERT_TRUE(store(S::first(), file));
        EXPECT_EQ(log.lines(), (Lines{"guardar", file.string()}));
    }
    LogCapture log;
    const std::optional<TypeParam> back = fetch<TypeParam>(file);
    // Stops the test here if nothing was read, since the next line dereferences the optional.
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, S::first());
    EXPECT_EQ(log.lines(), (Lines{"cargar", file.string()}));
}

TYPED_TEST(SavedRecordFile, EachStoreRewritesTheWholeFileTheSameWay) {
    using S = Sample<TypeParam>;
    const fs::path file = S::file(this->folder.path());
    ASSERT_TRUE(store(S::first(), file));
    // The bytes after the first store. The second store must give the same ones, which rules out
    // appending to the file and any content that varies from one store to the next.
    const Bytes once = readFile(file);
    ASSERT_TRUE(store(S::first(), file));
    EXPECT_EQ(readFile(file), once);
    EXPECT_EQ(once, savedBytes(S::first()));

    // Different values over an existing file: the fetch must see the new record, with nothing left
    // of the first.
    ASSERT_TRUE(store(S::second(), file));
    EXPECT_EQ(fetch<TypeParam>(file), S::second());
    // A store goes through a temporary file beside the target, and a finished one must leave none
    // behind.
    EXPECT_TRUE(engine::temporariesBeside(file).empty());
}

TYPED_TEST(SavedRecordFile, MissingFileIsAFirstRunAndPrintsNothing) {
    LogCapture log;
    EXPECT_FALSE(fetch<TypeParam>(Sample<TypeParam>::file(this->folder.path())));
    EXPECT_TRUE(log.lines().empty());
    // Looking for a file must not create it, nor leave anything else in the folder.
    EXPECT_TRUE(fs::is_empty(this->folder.path()));
}

TYPED_TEST(SavedRecordFile, FileCutAtAnyLengthIsIgnoredAndLeftAlone) {
    const fs::path file = Sample<TypeParam>::file(this->folder.path());
    const Bytes whole = savedBytes(Sample<TypeParam>::first());
    // Tries each length from 0 up to one byte short of the whole file, so a cut inside the header,
    // a name, a value or just before the last byte is refused in the same way.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        const Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(length));
        writeFile(file, cut);
        LogCapture log;
        EXPECT_FALSE(fetch<TypeParam>(file));
        ASSERT_EQ(log.lines().size(), 1u);
        // A position of 0 means the line starts with this text; the reason after it varies with
        // the cut, so it is left open here.
        EXPECT_EQ(log.lines()[0].find("saved file " + file.string() + " ignored: "), 0u)
            << log.lines()[0];
        // Fetch only reads: the damaged file must stay exactly as it was, even though it was
        // refused.
        EXPECT_EQ(readFile(file), cut);
    }
}

TEST_F(SavedFileTest, ShopEntryFetchPrintsOnlyTheWord) {
    const fs::path file = *purchaseFile(folder.path(), "Tienda_Chino");
    ASSERT_TRUE(store(Compra{4, true}, file));
    LogCapture log;
    // WordOnly leaves out the path line but not the reading: the record still comes back. An empty
    // optional never equals a value, so a failed fetch fails here too.
    EXPECT_EQ(fetch<Compra>(file, FetchPrint::WordOnly), (Compra{4, true}));
    EXPECT_EQ(log.lines(), (Lines{"cargar"}));
}

TEST_F(SavedFileTest, UnreadableFileIsIgnoredWithOneLineAndLeftAlone) {
    struct Case {
        const char* name;
        Bytes content;
        const char* reason;
    };
    // Each case is refused for a different reason. The JSON text starts with its length byte, 28,
    // where a real stream starts with 0. The last case begins with a valid record, so it is the
    // 102400 bytes added after it that get it refused.
    const std::vector<Case> cases{
        {"another record", savedBytes(Compra{1, true}), "it holds a \"Compra\", not a DataGame"},
        {"another format", str("{\"Dinero\": 1500, \"Vidas\": 3}"), "not an MS-NRBF stream"},
        {"far too large", savedBytes(DataGame{}) + Bytes(100 * 1024, 0), "too large"},
    };
    const fs::path file = saveGameFile(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(file, c.content);
        LogCapture log;
        EXPECT_FALSE(fetch<DataGame>(file));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains(file.string()));
        EXPECT_TRUE(log.contains(c.reason)) << log.lines()[0];
        EXPECT_EQ(readFile(file), c.content);
    }
}

TEST_F(SavedFileTest, FolderWhereTheFileShouldBeIsIgnored) {
    // A folder takes the file's name, so the path exists but cannot be read as a record; this must
    // give one line, unlike a missing file, which gives none.
    fs::create_directory(saveGameFile(folder.path()));
    LogCapture log;
    EXPECT_FALSE(fetch<DataGame>(saveGameFile(folder.path())));
    EXPECT_EQ(log.count("not a regular file"), 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

// The whole line each refusal prints, word for word: players and testers search for them.
TEST_F(SavedFileTest, EachRefusalIsOneExactLine) {
    // One neutral name serves all record types, since fetch goes by the type it is asked for and
    // the file's content, not by the name.
    const fs::path file = folder / "Registro.Data";
    const std::string ignored = "saved file " + file.string() + " ignored: ";
    // Each case pairs a step that puts something at the path with the fetch that must refuse it.
    // The fetch is wrapped to give a bool because the record type differs from case to case.
    const struct {
        const char* name;
        std::function<void()> make;
        std::function<bool()> fetched;
        std::string line;
    } cases[] = {
        {"empty", [&] { writeFile(file, {}); }, [&] { return fetch<DataGame>(file).has_value(); },
         ignored + "the stream ends at byte 0 before the end record"},
        {"a folder", [&] { fs::create_directory(file); }, [&] { return fetch<DataGame>(file).has_value(); },
         ignored + "it is not a regular file (it is a folder)"},
        {"too large", [&] { writeFile(file, Bytes(64 * 1024 + 1, 0)); }, [&] { return fetch<DataGame>(file).has_value(); },
         ignored + "it is too large to be a saved record"},
        {"another record", [&] { writeFile(file, savedBytes(DataGame{})); }, [&] { return fetch<Compra>(file).has_value(); },
         ignored + "it holds a \"DataGame\", not a Compra"},
        {"level below 0", [&] { writeFile(file, savedBytes(DataAvance{-1})); },
         [&] { return fetch<DataAvance>(file).has_value(); }, ignored + "member NivelAlcanzado is below 0"},
        {"too loud", [&] { writeFile(file, savedBytes(DataSonido{1, 1.5f})); },
         [&] { return fetch<DataSonido>(file).has_value(); }, ignored + "member VolumenEfectos is not between 0 and 1"},
        {"no number", [&] { writeFile(file, savedBytes(DataControles{0, 0, 0, std::nanf(""), 0, 0, 0, 1})); },
         [&] { return fetch<DataControles>(file).has_value(); }, ignored + "member JoystickScale is not a finite number"},
        {"its copy damaged too",
         [&] {
             // The main file is empty and the copy of the same name in "copias" is a sound record
             // of the wrong type. Both reasons must share one line, the file's first and the
             // copy's second.
             writeFile(file, {});
             fs::create_directory(folder / "copias");
             writeFile(folder / "copias" / "Registro.Data", savedBytes(Compra{}));
         },
         [&] { return fetch<DataGame>(file, FetchPrint::WordAndPath, folder / "copias").has_value(); },
         ignored + "the stream ends at byte 0 before the end record; its last good copy " +
             (folder / "copias" / "Registro.Data").string() + " cannot be read either: it holds a \"Compra\", not a DataGame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all rather than remove, so that whatever a case left at the path, a file or a
        // folder, is gone before the next one is made.
        fs::remove_all(file);
        c.make();
        // Starts after make, so only what the fetch prints is compared.
        LogCapture log;
        EXPECT_FALSE(c.fetched());
        EXPECT_EQ(log.lines(), (Lines{c.line}));
    }
    // A single 0 is how a real stream begins, so reading gets past it and stops at byte 1, the
    // number in the message below.
    writeFile(file, Bytes{0});
    LogCapture log;
    ASSERT_TRUE(store(DataGame{}, file));
    // Storing over a damaged file keeps the old bytes under a new name and says so before anything
    // else; only that first line is checked here.
    EXPECT_EQ(log.lines()[0], "saved file " + file.string() +
                                  " is damaged (the stream ends at byte 1 before the end record); set aside as " +
                                  file.string() + ".damaged-1");
}

TEST_F(SavedFileTest, StoreIntoAMissingFolderFailsWithOneLine) {
    // The folder is never created, and the last check shows that store does not create it either.
    const fs::path gone = folder / "gone";
    LogCapture log;
    EXPECT_FALSE(store(DataGame{}, saveGameFile(gone)));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("could not save " + saveGameFile(gone).string()));
    // "guardar" stands for a finished save, so a failed one must not print it.
    EXPECT_FALSE(log.contains("guardar"));
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

namespace {
// Makes every file this process writes stop growing at `bytes`, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Keeps the old limits so that the destructor can put them back.
        getrlimit(RLIMIT_FSIZE, &old_);
        // Passing the size limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored the write fails with an error instead, which is what the store has to
        // handle. This must be done before the limit is lowered.
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        // Starting from the old values leaves the hard limit alone. Only the soft one is lowered,
        // so the process may raise it again without special rights.
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The reverse order of the constructor: the limit is lifted while the signal is still
        // ignored.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    // A copy would restore the limit and the signal a second time, perhaps in the middle of
    // another object's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};
}  // namespace

TEST_F(SavedFileTest, DiskFullHalfWayKeepsTheOldFileByteForByte) {
    const fs::path file = saveGameFile(folder.path());
    ASSERT_TRUE(store(DataGame{1500, 2, 5, 1, 3}, file));
    // The reference for the byte comparison, and the source of the size at which writing will
    // fail.
    const Bytes before = readFile(file);

    LogCapture log;
    bool stored = true;
    {
        // Half the size lets the write begin and then fail partway; the new record needs as many
        // bytes as the old one, since only fixed-size numbers differ. The limit holds for the
        // whole process, so the block ends before the checks, whose output may itself go to a
        // file.
        FileSizeLimit limit(before.size() / 2);
        stored = store(DataGame{0, 0, 0, 0, 0}, file);
    }
    EXPECT_FALSE(stored);
    // Shows that the target is not touched until the new content is completely written.
    EXPECT_EQ(readFile(file), before);
    // The half-written temporary must be removed as well, not only left unused.
    EXPECT_TRUE(engine::temporariesBeside(file).empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("cannot write")) << log.lines()[0];
    EXPECT_TRUE(log.contains("the old file is kept"));
}

// The two settings of the player's own: each is one MS-NRBF record like the others, its
// values last, and values no owner could have written are refused like a damaged file.
TEST_F(SavedFileTest, ProgressAndVolumesAreRecordsOfTheirOwn) {
    const auto avance = savedBytes(DataAvance{3});
    // Guards the end() - 5 below, which would be undefined on a shorter result.
    ASSERT_GE(avance.size(), 5u);
    // The level as four little-endian bytes, then the 11 that closes the stream.
    EXPECT_EQ((Bytes(avance.end() - 5, avance.end())), (Bytes{3, 0, 0, 0, 11}));
    const auto sonido = savedBytes(DataSonido{0.5f, 1});
    // Two floats and the closing byte make nine: 0.5 is 0x3F000000 and 1 is 0x3F800000, each
    // stored low byte first.
    EXPECT_EQ((Bytes(sonido.end() - 9, sonido.end())), (Bytes{0, 0, 0, 0x3f, 0, 0, 0x80, 0x3f, 11}));
    const struct {
        const char* name;
        std::function<bool()> store;
        fs::path file;
        // Whether fetch must accept the file. Storing succeeds in all the cases, even for -1 or a
        // NaN: the range is checked when reading, not when writing.
        bool read;
    } cases[] = {
        {"level 0", [&] { return store(DataAvance{0}, progressFile(folder.path())); }, progressFile(folder.path()), true},
        {"level -1", [&] { return store(DataAvance{-1}, progressFile(folder.path())); }, progressFile(folder.path()), false},
        {"silence", [&] { return store(DataSonido{0, 0}, soundSettingsFile(folder.path())); }, soundSettingsFile(folder.path()), true},
        {"too loud", [&] { return store(DataSonido{1.5f, 1}, soundSettingsFile(folder.path())); }, soundSettingsFile(folder.path()), false},
        {"not a number", [&] { return store(DataSonido{1, std::nanf("")}, soundSettingsFile(folder.path())); },
         soundSettingsFile(folder.path()), false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.store()) << c.name;
        // Begins after the store, so neither its "guardar" lines nor a notice about the previous
        // case's file is counted.
        LogCapture log;
        // The path tells which record type to ask for, as the two kinds live in different files.
        const bool read = c.file == progressFile(folder.path()) ? fetch<DataAvance>(c.file).has_value()
                                                                : fetch<DataSonido>(c.file).has_value();
        EXPECT_EQ(read, c.read) << c.name;
        EXPECT_EQ(log.lines().size(), c.read ? 2u : 1u) << c.name << ": cargar and the path, or one line saying why";
    }
}
