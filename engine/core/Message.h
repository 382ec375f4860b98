// engine/core/Message.h — by-name messages: a name, at most one argument, delivered at once to
// every component of the receiving object that has a handler of that name.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The argument of a message. The index order is ArgKind's.
using MessageArg = std::variant<std::monostate, std::int32_t, float, bool, std::string, Vec3>;

enum class ArgKind {
    None,
    Int,
    Real,
    Bool,
    Text,
    Vector
};

std::string_view argKindName(ArgKind kind);
inline ArgKind kindOf(const MessageArg& arg) { return static_cast<ArgKind>(arg.index()); }

/// Message names are interned once, so dispatch is an index into a per-type table.
using MessageId = std::uint32_t;
MessageId internMessage(std::string_view name);
const std::string& messageName(MessageId id);
std::size_t messageCount();

template <class T>
struct ArgKindOf;
template <>
struct ArgKindOf<void> { static constexpr ArgKind value = ArgKind::None; };
template <>
struct ArgKindOf<std::int32_t> { static constexpr ArgKind value = ArgKind::Int; };
template <>
struct ArgKindOf<float> { static constexpr ArgKind value = ArgKind::Real; };
template <>
struct ArgKindOf<bool> { static constexpr ArgKind value = ArgKind::Bool; };
template <>
struct ArgKindOf<std::string> { static constexpr ArgKind value = ArgKind::Text; };
template <>
struct ArgKindOf<Vec3> { static constexpr ArgKind value = ArgKind::Vector; };

/// A message declared once with its argument type; handlers bound to it are checked against
/// that type when the handler table is built.
template <class Arg>
struct Message {
    explicit Message(std::string_view n) : name(n), id(internMessage(n)) {}
    std::string_view name;
    MessageId id;
    static constexpr ArgKind kind = ArgKindOf<Arg>::value;
};

/// Converts `arg` for a handler taking `want`. A real sent to an integer handler rounds to the
/// nearest whole number, halves away from zero; an integer sent to a real handler converts
/// exactly. Returns false for every other mismatch.
bool convertArg(const MessageArg& arg, ArgKind want, MessageArg& out);

}  // namespace engine
