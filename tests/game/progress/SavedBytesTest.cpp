// Every kind of saved file against a real file kept beside this test, written by the game as
// it shipped: a change to how records are laid out must leave the players' files as they are.
#include "game/progress/SavedFile.h"
#include "game/progress/SavedRecords.h"
#include "ProgressTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <variant>

using namespace game;
using namespace progress_test;
namespace fs = std::filesystem;

namespace {

template <class L>
struct VariantOf;
template <class... R>
struct VariantOf<RecordList<R...>> {
    using type = std::variant<R...>;
};
using AnyRecord = VariantOf<SavedRecords>::type;

struct KeptFile {
    const char* name;  ///< under saved/ beside this test
    AnyRecord record;  ///< what it holds
};

const std::vector<KeptFile> kKeptFiles{
    {"DataGame.Data", DataGame{1500, 2, 5, 1, -3}},
    {"Compra.Data", Compra{258, true}},
    {"DataControles.Data", DataControles{1.5f, -2.25f, 0.75f, 100, -0.5f, 3, 0, 2}},
    {"DataAvance.Data", DataAvance{3}},
    {"DataSonido.Data", DataSonido{0.25f, 0.8f}},
};

fs::path kept(const char* name) { return fs::path(__FILE__).parent_path() / "saved" / name; }

}  // namespace

TEST(SavedBytes, AStoreWritesTheKeptFileByteForByte) {
    TempFolder folder;
    for (const KeptFile& k : kKeptFiles) {
        SCOPED_TRACE(k.name);
        const Bytes expected = readFile(kept(k.name));
        ASSERT_FALSE(expected.empty());
        std::visit([&](const auto& record) {
            ASSERT_TRUE(store(record, folder / k.name));
            EXPECT_EQ(readFile(folder / k.name), expected);
            EXPECT_EQ(savedBytes(record), expected);
        },
                   k.record);
    }
}

TEST(SavedBytes, AFetchReadsTheKeptFileBackAsItsRecord) {
    for (const KeptFile& k : kKeptFiles) {
        SCOPED_TRACE(k.name);
        std::visit([&](const auto& record) {
            using R = std::decay_t<decltype(record)>;
            EXPECT_EQ(fetch<R>(kept(k.name)), record);
        },
                   k.record);
    }
}

TEST(SavedBytes, EveryKindOfRecordHasAKeptFile) {
    std::set<std::size_t> kinds;
    for (const KeptFile& k : kKeptFiles) kinds.insert(k.record.index());
    EXPECT_EQ(kinds.size(), std::variant_size_v<AnyRecord>);
}
