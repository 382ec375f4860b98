// engine/core/Send.h — sending by-name messages.
//
// Delivery is immediate: every component of the receiving object with a handler of that name
// runs it before the send returns, in the order of the object's components. A message that
// reaches no handler writes one error line to the debug log and does nothing else.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"

#include <string_view>
#include <type_traits>

namespace engine {

/// Returns how many handlers ran.
int sendMessage(GameObject& to, MessageId id, const MessageArg& arg = {});
int sendByName(GameObject& to, std::string_view name, const MessageArg& arg = {});

inline GameObject& objectOf(GameObject& o) { return o; }
inline GameObject& objectOf(Transform& t) { return t.gameObject(); }
inline GameObject& objectOf(Component& c) { return c.gameObject(); }

namespace detail {

/// The kind a value of type V travels as; None for a type no argument holds.
template <class V>
constexpr ArgKind sentKind() {
    using D = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, std::int32_t>) return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ArgKind::Real;
    else if constexpr (std::is_same_v<D, Vec3>) return ArgKind::Vector;
    else if constexpr (std::is_convertible_v<const D&, std::string_view>) return ArgKind::Text;
    else return ArgKind::None;
}

/// Whether a V can reach the handlers of a Message<A>: the same kind, or a number of the
/// other kind (a real rounds for an integer handler, an integer converts exactly for a real one).
template <class A, class V>
concept Reaches = !std::is_void_v<A> && sentKind<V>() != ArgKind::None &&
                  (sentKind<V>() == ArgKindOf<A>::value ||
                   (sentKind<V>() == ArgKind::Real && ArgKindOf<A>::value == ArgKind::Int) ||
                   (sentKind<V>() == ArgKind::Int && ArgKindOf<A>::value == ArgKind::Real));

}  // namespace detail

/// `value` keeps its own type: a real sent to an integer handler is rounded on delivery. A
/// value whose type cannot reach the message's handlers does not compile.
template <class Target, class A, class V>
requires detail::Reaches<A, V>
int send(Target& to, const Message<A>& message, V value) {
    if constexpr (detail::sentKind<V>() == ArgKind::Text) return sendMessage(objectOf(to), message.id, MessageArg{std::string(value)});
    else return sendMessage(objectOf(to), message.id, MessageArg{value});
}
template <class Target>
int send(Target& to, const Message<void>& message) {
    return sendMessage(objectOf(to), message.id);
}

}  // namespace engine
