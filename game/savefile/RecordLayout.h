// game/savefile/RecordLayout.h — how a saved record maps onto an MS-NRBF object: its class
// name and its fields in declared order, which is also their order in the file.
#pragma once

#include "game/savefile/Nrbf.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

namespace game {

template <class R>
struct Field {
    std::string_view name;
    std::variant<bool R::*, std::int32_t R::*, float R::*> member;
};

template <class R>
constexpr PrimitiveType typeOf(const Field<R>& f) { return primitiveTypeAt(f.member.index()); }

/// Specialised beside each saved record with `className` and `fields`.
template <class R>
struct RecordLayout;

template <class R>
concept SavedRecord = requires {
    { RecordLayout<R>::className } -> std::convertible_to<std::string_view>;
    { std::span(RecordLayout<R>::fields) } -> std::convertible_to<std::span<const Field<R>>>;
};

template <SavedRecord R>
NrbfObject encodeRecord(const R& record) {
    NrbfObject object{std::string(RecordLayout<R>::className), {}};
    for (const Field<R>& f : RecordLayout<R>::fields)
        std::visit([&](auto member) {
            object.members.push_back({std::string(f.name), NrbfValue(record.*member)});
        },
                   f.member);
    return object;
}

/// Takes every field by its member name and checks its type; members the record does not
/// know are left alone.
template <SavedRecord R>
Decoded<R> decodeRecord(const NrbfObject& object) {
    const std::string_view expected = RecordLayout<R>::className;
    if (object.className != expected)
        return Decoded<R>::refused("it holds a " + shownName(object.className) + ", not a " +
                                   std::string(expected));
    R record{};
    for (const Field<R>& f : RecordLayout<R>::fields) {
        const auto found = std::find_if(object.members.begin(), object.members.end(),
                                        [&](const NrbfMember& m) { return m.name == f.name; });
        if (found == object.members.end())
            return Decoded<R>::refused("member " + std::string(f.name) + " is missing");
        if (found->value.index() != f.member.index())
            return Decoded<R>::refused(
                "member " + std::string(f.name) + " is " +
                std::string(typeName(primitiveTypeOf(found->value))) + ", not " +
                std::string(typeName(typeOf(f))));
        std::visit([&](auto member) {
            using T = std::remove_reference_t<decltype(record.*member)>;
            record.*member = std::get<T>(found->value);
        },
                   f.member);
    }
    return {record, {}};
}

}  // namespace game
