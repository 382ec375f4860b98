// The bytes of each kind of saved file, row by row of its offset table.
#include "game/savefile/NrbfWriter.h"
#include "game/progress/SavedFile.h"
#include "ProgressTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace game;
using namespace progress_test;

namespace {

// A stretch of expected bytes. Rows must follow one another without gaps: str("DataGame") at 5
// takes 1 + 8 bytes, so the next row is at 14.
struct Row {
    std::size_t offset;  ///< from the start of the class record
    Bytes bytes;
};

struct LayoutCase {
    const char* name;
    // For DataGame this is 17 bytes of header, 5 before the library name and 104 of class record,
    // 126 in all. The 104 comes from the last row, one byte at offset 103.
    std::size_t fixedSize;  ///< file size without the library name and its prefix
    std::function<NrbfObject()> object;
    std::vector<Row> classRecord;
};

const Bytes kHeader{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};

// Integers are low byte first: 1500 is 0x05DC, written DC 05 00 00. Changing a member's name, type
// or order moves the rows after it, and would also make players' existing files unreadable.
const std::vector<LayoutCase> kLayouts{
    {"DataGame", 126, [] { return encodeRecord(DataGame{1500, 2, 5, 1, -3}); }, {{0, {5}}, {1, {1, 0, 0, 0}}, {5, str("DataGame")}, {14, {5, 0, 0, 0}}, {18, str("Dinero")}, {25, str("PSeleccionado")}, {39, str("NivelGrafico")}, {52, str("VidasExtra")}, {63, str("Vidas")}, {69, {0, 0, 0, 0, 0}}, {74, {8, 8, 8, 8, 8}}, {79, {2, 0, 0, 0}}, {83, {0xDC, 0x05, 0, 0, 2, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF}}, {103, {11}}}},
    {"Compra bought", 73, [] { return encodeRecord(Compra{7, true}); }, {{0, {5}}, {1, {1, 0, 0, 0}}, {5, str("Compra")}, {12, {2, 0, 0, 0}}, {16, str("PersonajeID")}, {28, str("Comprado")}, {37, {0, 0}}, {39, {8, 1}}, {41, {2, 0, 0, 0}}, {45, {7, 0, 0, 0}}, {49, {1}}, {50, {11}}}},
    {"Compra not bought", 73, [] { return encodeRecord(Compra{258, false}); }, {{0, {5}}, {1, {1, 0, 0, 0}}, {5, str("Compra")}, {12, {2, 0, 0, 0}}, {16, str("PersonajeID")}, {28, str("Comprado")}, {37, {0, 0}}, {39, {8, 1}}, {41, {2, 0, 0, 0}}, {45, {2, 1, 0, 0}}, {49, {0}}, {50, {11}}}},
    {"DataControles", 200, [] { return encodeRecord(DataControles{1.5f, -2.25f, 0.75f, 100, -0.5f, 3, 0, 2}); }, {{0, {5}}, {1, {1, 0, 0, 0}}, {5, str("DataControles")}, {19, {8, 0, 0, 0}}, {23, str("JoystickPosX")}, {36, str("JoystickPosY")}, {49, str("JoystickPosZ")}, {62, str("JoystickScale")}, {76, str("BotonesPosX")}, {88, str("BotonesPosY")}, {100, str("BotonesPosZ")}, {112, str("BotonesScale")}, {125, {0, 0, 0, 0, 0, 0, 0, 0}}, {133, {11, 11, 11, 11, 11, 11, 11, 11}}, {141, {2, 0, 0, 0}}, {145, {0, 0, 0xC0, 0x3F, 0, 0, 0x10, 0xC0, 0, 0, 0x40, 0x3F, 0, 0, 0xC8, 0x42, 0, 0, 0, 0xBF, 0, 0, 0x40, 0x40, 0, 0, 0, 0, 0, 0, 0, 0x40}}, {177, {11}}}},
};

// The game's own module name takes a one-byte prefix; a name of 200 bytes needs two.
struct Library {
    std::string name;
    // The name with its length in front, written out by hand so that the writer's own prefix code
    // is not used to check itself.
    Bytes prefixed;
};

// 200 is 72 + 128, so its first byte is 72 with the high bit set, 0xC8, and the second is 1. str()
// cannot make this, as it writes a single prefix byte.
const std::vector<Library> kLibraries{
    {std::string(kSaveLibraryName), str(kSaveLibraryName)},
    {std::string(200, 'L'), Bytes{0xC8, 0x01} + Bytes(200, 'L')},
};

// Cuts short at the end of b and gives nothing for a start beyond it, so a file that is too short
// shows up as a failed comparison instead of a read out of bounds.
Bytes slice(const Bytes& b, std::size_t at, std::size_t n) {
    if (at > b.size()) return {};
    return Bytes(b.begin() + std::ptrdiff_t(at),
                 b.begin() + std::ptrdiff_t(std::min(b.size(), at + n)));
}

}  // namespace

TEST(SavedLayout, EveryByteMatchesItsOffsetTable) {
    // Running each layout with both names shows that a longer prefix shifts the class record
    // without changing anything inside it.
    for (const Library& library : kLibraries) {
        for (const LayoutCase& c : kLayouts) {
            SCOPED_TRACE(std::string(c.name) + " with a library name of " +
                         std::to_string(library.name.size()) + " bytes");
            const Bytes file = writeNrbf(c.object(), library.name);
            const std::size_t libraryRecord = 17;
            // The 5 is the library record's type byte and its four-byte id; the prefixed name
            // follows.
            const std::size_t classRecord = libraryRecord + 5 + library.prefixed.size();

            EXPECT_EQ(file.size(), c.fixedSize + library.prefixed.size());
            EXPECT_EQ(slice(file, 0, 17), kHeader);
            const Bytes libraryBytes = Bytes{12, 2, 0, 0, 0} + library.prefixed;
            EXPECT_EQ(slice(file, libraryRecord, classRecord - libraryRecord), libraryBytes);

            std::size_t covered = 0;  // the rows leave no byte unchecked
            for (const Row& row : c.classRecord) {
                // Fails when a row starts before or after the end of the previous one, which would
                // leave bytes unchecked or point to a mistake in the table.
                EXPECT_EQ(row.offset, covered);
                EXPECT_EQ(slice(file, classRecord + row.offset, row.bytes.size()), row.bytes)
                    << "at offset " << row.offset << " of the class record";
                covered = row.offset + row.bytes.size();
            }
            // The last row must end where the file does, so trailing bytes are noticed too.
            EXPECT_EQ(classRecord + covered, file.size());
        }
    }
}

TEST(SavedLayout, StoreStepWritesTheGameLibraryName) {
    // The test above passes the library name itself; this one checks that the real store path
    // picks kSaveLibraryName.
    const Bytes expected = writeNrbf(encodeRecord(Compra{7, true}), kSaveLibraryName);
    EXPECT_EQ(savedBytes(Compra{7, true}), expected);
    // The 1 is the name's length prefix, which holds as long as the name stays under 128 bytes.
    EXPECT_EQ(savedBytes(DataGame{}).size(), 126u + 1 + kSaveLibraryName.size());
}
