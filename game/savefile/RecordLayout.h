// game/savefile/RecordLayout.h — how a saved record maps onto an MS-NRBF object: its class
// name and its fields in declared order, which is also their order in the file.
#pragma once

#include "game/savefile/Nrbf.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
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

/// A record's class name in the file and its fields in file order, which a record declares
/// itself, right under its members, as `className` and `fields`.
template <class R>
struct RecordLayout;

template <class R>
requires requires { R::className, R::fields; }
struct RecordLayout<R> {
    static constexpr std::string_view className = R::className;
    static constexpr const auto& fields = R::fields;
};

template <class R>
concept SavedRecord = requires {
    { RecordLayout<R>::className } -> std::convertible_to<std::string_view>;
    { std::span(RecordLayout<R>::fields) } -> std::convertible_to<std::span<const Field<R>>>;
};

namespace detail {

// Stands for any one member in a brace list: how many a record takes is how many members it has.
struct AnyMember {
    template <class T>
    operator T() const;
};

template <class R, class... Taken>
constexpr std::size_t memberCount() {
    if constexpr (requires { R{Taken{}..., AnyMember{}}; }) return memberCount<R, Taken..., AnyMember>();
    else return sizeof...(Taken);
}

template <class R>
constexpr bool eachFieldOnce() {
    const auto& fields = RecordLayout<R>::fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        for (std::size_t j = i + 1; j < fields.size(); ++j)
            if (fields[i].name == fields[j].name || fields[i].member == fields[j].member) return false;
    return true;
}

}  // namespace detail

/// The layout is the one list of a record's fields (the file, the scene binding and the save
/// tool all read it), so it must name every member of the record, each once.
template <SavedRecord R>
constexpr bool layoutIsWhole() {
    return detail::memberCount<R>() == std::size(RecordLayout<R>::fields) && detail::eachFieldOnce<R>();
}

template <SavedRecord R>
NrbfObject encodeRecord(const R& record) {
    static_assert(layoutIsWhole<R>(), "a saved record's layout names each of its members once");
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
    static_assert(layoutIsWhole<R>(), "a saved record's layout names each of its members once");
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
