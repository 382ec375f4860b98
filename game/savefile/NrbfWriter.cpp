/*
 * Serialises one object in a single forward pass: writeNrbf fixes the order of records and fields,
 * and Out appends each piece to one growing byte vector that becomes the result. Nothing is
 * patched afterwards, so the order of the calls is the file format itself.
 */
#include "game/savefile/NrbfWriter.h"

#include "engine/core/BitCast.h"

#include <type_traits>

namespace game {
namespace {

// The stream's only object and its library; the root id points at the object.
constexpr std::int32_t kObjectId = 1;
constexpr std::int32_t kLibraryId = 2;

class Out {
public:
    std::vector<std::uint8_t> bytes;

    void u8(std::uint8_t v) { bytes.push_back(v); }
    void record(RecordType t) { u8(static_cast<std::uint8_t>(t)); }

    void i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        // Shifting an unsigned copy puts the low byte first on any host: 0x01020304 goes out as 04
        // 03 02 01.
        for (int shift = 0; shift < 32; shift += 8) u8(static_cast<std::uint8_t>(u >> shift));
    }

    void f32(float v) { i32(engine::bitCast<std::int32_t>(v)); }

    // LengthPrefixedString: the byte length in 7-bit groups, low group first.
    void string(std::string_view s) {
        auto length = static_cast<std::uint32_t>(s.size());
        while (length >= 0x80) {
            // The set top bit says another byte follows: a length of 300 is written as AC 02.
            u8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        u8(static_cast<std::uint8_t>(length));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }

    void value(const NrbfValue& v) {
        std::visit([this](auto x) {
            using T = decltype(x);
            // Without its own branch a bool would convert silently to i32 and take four bytes,
            // shifting every value after it.
            if constexpr (std::is_same_v<T, bool>) u8(x ? 1 : 0);
            else if constexpr (std::is_same_v<T, float>) f32(x);
            else i32(x);
        },
                   v);
    }
};

}  // namespace

std::vector<std::uint8_t> writeNrbf(const NrbfObject& object, std::string_view libraryName) {
    Out out;
    out.record(RecordType::Header);
    out.i32(kObjectId);  // root id
    out.i32(-1);         // header id
    out.i32(1);          // major version
    out.i32(0);          // minor version

    out.record(RecordType::BinaryLibrary);
    out.i32(kLibraryId);
    out.string(libraryName);

    out.record(RecordType::ClassWithMembersAndTypes);
    out.i32(kObjectId);
    out.string(object.className);
    out.i32(static_cast<std::int32_t>(object.members.size()));
    for (const NrbfMember& m : object.members) out.string(m.name);
    for (std::size_t i = 0; i < object.members.size(); ++i) out.u8(kPrimitiveKind);
    // The values carry no type tag, so names, codes and values must all follow the same member
    // order.
    for (const NrbfMember& m : object.members)
        out.u8(static_cast<std::uint8_t>(primitiveTypeOf(m.value)));
    out.i32(kLibraryId);
    for (const NrbfMember& m : object.members) out.value(m.value);

    out.record(RecordType::MessageEnd);
    // bytes is a member of a local, so without the move it would be copied.
    return std::move(out.bytes);
}

}  // namespace game
