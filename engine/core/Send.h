// engine/core/Send.h — sending by-name messages.
//
// Delivery is immediate: every component of the receiving object with a handler of that name
// runs it before the send returns, in the order of the object's components. A message that
// reaches no handler writes one error line to the debug log and does nothing else.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Message.h"

namespace engine {

/// Returns how many handlers ran.
int sendMessage(GameObject& to, MessageId id, const MessageArg& arg = {});
int sendByName(GameObject& to, std::string_view name, const MessageArg& arg = {});

inline GameObject& objectOf(GameObject& o) { return o; }
inline GameObject& objectOf(Transform& t) { return t.gameObject(); }
inline GameObject& objectOf(Component& c) { return c.gameObject(); }

/// `value` keeps its own type: a real sent to an integer handler is rounded on delivery.
template <class Target, class A, class V>
int send(Target& to, const Message<A>& message, V value) {
    return sendMessage(objectOf(to), message.id, MessageArg{value});
}
template <class Target>
int send(Target& to, const Message<void>& message) {
    return sendMessage(objectOf(to), message.id);
}

} // namespace engine
