// game/savefile/Nrbf.h — the one kind of object our saved files hold, as MS-NRBF sees it:
// a class with a name and primitive members, each a 32-bit integer, a 32-bit float or a flag.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

/// RecordTypeEnumeration codes of the records our streams are made of.
enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithMembersAndTypes = 5,
    MessageEnd = 11,
    BinaryLibrary = 12,
};

/// BinaryTypeEnumeration code of a primitive member, the only kind our records have.
constexpr std::uint8_t kPrimitiveKind = 0;

/// PrimitiveTypeEnumeration codes of the member types our records use.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
    Single = 11
};

using NrbfValue = std::variant<bool, std::int32_t, float>;

struct NrbfMember {
    std::string name;
    NrbfValue value;
};

/// One ClassWithMembersAndTypes record with its values, members in file order.
struct NrbfObject {
    std::string className;
    std::vector<NrbfMember> members;
};

/// The type of each alternative, by index: NrbfValue and the fields of RecordLayout.h
/// list bool, 32-bit integer and float in this order.
constexpr PrimitiveType primitiveTypeAt(std::size_t index) {
    constexpr PrimitiveType types[] = {PrimitiveType::Boolean, PrimitiveType::Int32,
                                       PrimitiveType::Single};
    return types[index];
}

constexpr PrimitiveType primitiveTypeOf(const NrbfValue& v) { return primitiveTypeAt(v.index()); }

/// A name read from a file, fit for one line of the debug log: quoted, control bytes
/// shown as '?', long names cut.
inline std::string shownName(std::string_view name) {
    constexpr std::size_t kLongest = 48;
    std::string out = "\"";
    for (const char c : name.substr(0, kLongest))
        out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out + (name.size() > kLongest ? "...\"" : "\"");
}

/// The .NET name of a type, as error lines and the save tool show it.
constexpr std::string_view typeName(PrimitiveType t) {
    switch (t) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Single: return "Single";
    }
    return "unknown";
}

}  // namespace game
