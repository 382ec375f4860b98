// What the reader accepts, and what it refuses with which reason.
#include "game/savefile/NrbfReader.h"
#include "game/savefile/NrbfWriter.h"
#include "game/progress/SavedFile.h"
#include "game/progress/ProgressTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>

using namespace game;
using namespace progress_test;

namespace {

// Five different values, so that two fields swapped by mistake cannot go unnoticed.
const DataGame kGame{1500, 2, 5, 1, 3};
const Bytes kGameFile = savedBytes(kGame);

// Offsets into kGameFile.
constexpr std::size_t kLibrary = 17;
// The library record follows the 17-byte header: one type byte, a four-byte id, one length byte
// and the name. The single length byte holds only for a name shorter than 128 bytes.
const std::size_t kClass = kLibrary + 5 + 1 + kSaveLibraryName.size();
// Past the class record's type byte, its four-byte object id, the length byte and the eight
// letters of DataGame: 1 + 4 + 1 + 8 = 14.
const std::size_t kMemberCount = kClass + 14;
// The count takes four bytes and the five names, each with its length byte, take 7 + 14 + 13 + 11
// + 6 = 51, so 14 + 4 + 51 = 69. One kind byte and one type byte for each member give the next two
// offsets, 74 and 79. Adding or renaming a field of DataGame shifts all of these.
const std::size_t kKinds = kClass + 69;
const std::size_t kTypes = kClass + 74;
const std::size_t kClassLibrary = kClass + 79;

// Runs both steps, reading the stream and turning its object into a DataGame. A refusal by either
// returns nothing and leaves its reason in error.
std::optional<DataGame> readGame(const Bytes& bytes, std::string& error) {
    const std::optional<NrbfObject> stream = readNrbf(bytes, error);
    if (!stream) return std::nullopt;
    return decodeRecord<DataGame>(*stream, error);
}

// Changes the members before the stream is written, for cases where the bytes should stay well
// formed and only the contents be wrong.
NrbfObject gameWith(std::function<void(std::vector<NrbfMember>&)> change) {
    NrbfObject object = encodeRecord(kGame);
    change(object.members);
    return object;
}

Bytes write(const NrbfObject& object) { return writeNrbf(object, kSaveLibraryName); }

struct Malformed {
    const char* name;
    Bytes stream;
    std::string reason;  ///< a fragment of the refusal
};

// Each row spoils one thing in a good stream. The prefix at kClass + 5 is the class name's length:
// 0x7f claims 127 bytes where 98 are left, and FF FF FF FF 07 is seven bits a byte, adding up to
// 2147483647. A fifth byte of 8 would mean 2147483648, beyond a signed 32-bit length. Splicing
// with a count of 0 inserts without removing, which is how the second library and the second
// object get in.
const std::vector<Malformed> kMalformed{
    {"empty stream", {}, "ends at byte 0"},
    {"header record type", splice(kGameFile, 0, 1, {1}), "starts with record type 1"},
    {"major version", splice(kGameFile, 9, 4, le32(2)), "version 2.0"},
    {"minor version", splice(kGameFile, 13, 4, le32(1)), "version 1.1"},
    {"unknown record type", splice(kGameFile, kLibrary, 1, {7}), "unknown record type 7"},
    {"end before any object", Bytes(kGameFile.begin(), kGameFile.begin() + 17) + Bytes{11},
     "holds no object"},
    {"library declared twice",
     splice(kGameFile, kClass, 0, Bytes(kGameFile.begin() + 17, kGameFile.begin() + long(kClass))),
     "library 2 is declared twice"},
    {"two objects", splice(kGameFile, kGameFile.size() - 1, 0, Bytes(kGameFile.begin() + long(kClass), kGameFile.end() - 1)),
     "more than one object"},
    {"another record", write(encodeRecord(Compra{1, true})), "holds a \"Compra\", not a DataGame"},
    {"negative member count", splice(kGameFile, kMemberCount, 4, le32(-1)),
     "negative member count -1"},
    {"absurd member count", splice(kGameFile, kMemberCount, 4, le32(0x7fffffff)),
     "member count 2147483647 does not fit"},
    {"string past the end", splice(kGameFile, kClass + 5, 1, {0x7f}), "runs past the end"},
    {"huge string length", splice(kGameFile, kClass + 5, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}),
     "length 2147483647 of the class name runs past the end"},
    {"six-byte length prefix",
     splice(kGameFile, kClass + 5, 1, {0x88, 0x80, 0x80, 0x80, 0x80, 0x00}), "over-long"},
    {"fifth prefix byte above 7", splice(kGameFile, kClass + 5, 1, {0x88, 0x80, 0x80, 0x80, 0x08}),
     "over-long"},
    {"duplicate member name", write(gameWith([](auto& m) { m[3].name = "Dinero"; })),
     "member \"Dinero\" appears twice"},
    {"member not primitive", splice(kGameFile, kKinds + 2, 1, {1}),
     "member \"NivelGrafico\" is not primitive (kind 1)"},
    {"unsupported primitive type", splice(kGameFile, kTypes, 1, {9}),
     "member \"Dinero\" has unsupported primitive type 9"},
    {"undeclared library", splice(kGameFile, kClassLibrary, 4, le32(3)),
     "library 3, never declared"},
    {"member of the wrong type",
     write(gameWith([](auto& m) { m[1].value = 2.0f; })),
     "member PSeleccionado is Single, not Int32"},
    {"missing member", write(gameWith([](auto& m) { m.pop_back(); })), "member Vidas is missing"},
    {"no end record", Bytes(kGameFile.begin(), kGameFile.end() - 1), "before the end record"},
    {"control bytes and a long class name, shown on one line",
     splice(kGameFile, kClass + 5, 9, str("Data\nGame" + std::string(100, 'x'))),
     "it holds a \"Data?Game" + std::string(39, 'x') + "...\", not a DataGame"},
    {"garbage after the values", splice(kGameFile, kGameFile.size() - 1, 1, {0x42}),
     "unknown record type 66"},
    {"root id naming no object", splice(kGameFile, 1, 4, le32(9)),
     "the header's root id 9 names no object: the stream's object is 1"},
    {"object id other than the root", splice(kGameFile, kClass + 1, 4, le32(5)),
     "the header's root id 1 names no object: the stream's object is 5"},
};

}  // namespace

TEST(NrbfReader, ReadsWhatTheWriterWrites) {
    std::string error;
    const std::optional<DataGame> game = readGame(kGameFile, error);
    ASSERT_TRUE(game) << error;
    EXPECT_EQ(*game, kGame);
}

TEST(NrbfReader, RefusesMalformedStreamsWithTheirReason) {
    for (const Malformed& c : kMalformed) {
        SCOPED_TRACE(c.name);
        std::string error;
        const std::optional<DataGame> game = readGame(c.stream, error);
        EXPECT_FALSE(game);
        // Only a fragment is searched for, so the wording around it may change. Checking the
        // reason matters because a stream refused for some other fault would otherwise pass.
        EXPECT_NE(error.find(c.reason), std::string::npos) << "refused with: " << error;
    }
}

TEST(NrbfReader, TakesMembersByNameWhateverTheirOrder) {
    const Bytes reversed = write(gameWith([](auto& m) { std::reverse(m.begin(), m.end()); }));
    // Makes sure the reversal reached the bytes, without which the test would prove nothing. A
    // reader going by position would return 3, 1, 5, 2, 1500.
    ASSERT_NE(reversed, kGameFile);
    std::string error;
    const std::optional<DataGame> game = readGame(reversed, error);
    ASSERT_TRUE(game) << error;
    EXPECT_EQ(*game, kGame);
}

TEST(NrbfReader, AcceptsAnyLibraryNameAndIgnoresUnknownMembers) {
    NrbfObject object = gameWith([](auto& m) { m.push_back({"Nuevo", true}); });
    // The lengths need different prefixes: one byte for 0 and 1, two for 300, three for 20000,
    // which is past the 16383 that two bytes can hold.
    const std::vector<std::string> libraries{"", "x", std::string(300, 'L'),
                                             std::string(20000, 'L')};
    for (const std::string& library : libraries) {
        SCOPED_TRACE(library.size());
        std::string error;
        const std::optional<DataGame> game = readGame(writeNrbf(object, library), error);
        ASSERT_TRUE(game) << error;
        EXPECT_EQ(*game, kGame);
    }
}

TEST(NrbfReader, KeepsFloatBitsExactly) {
    // Values that a conversion or a tidy-up would alter: negative zero, the smallest subnormal,
    // the largest float, the smallest normal one with a minus sign, and NaN. Neither reading nor
    // decoding refuses NaN, so a caller that needs finite numbers must check for them itself.
    const DataControles odd{-0.0f, 1e-45f, 3.4028235e38f, -1.17549435e-38f,
                            std::numeric_limits<float>::quiet_NaN(), -7.0f, 1e10f, 0.1f};
    std::string error;
    const std::optional<NrbfObject> stream = readNrbf(savedBytes(odd), error);
    ASSERT_TRUE(stream) << error;
    const std::optional<DataControles> back = decodeRecord<DataControles>(*stream, error);
    ASSERT_TRUE(back) << error;
    // Compared as bytes because comparing floats would mislead both ways: NaN never equals itself,
    // and -0.0 equals 0.0 although the sign bit differs.
    EXPECT_EQ(savedBytes(*back), savedBytes(odd));
}
