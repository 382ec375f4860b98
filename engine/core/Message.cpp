/*
 * Turns message names into small integer ids and back through one table shared by the whole
 * process, and converts an argument to the kind a handler wants.
 */
#include "engine/core/Message.h"

#include <deque>
#include <unordered_map>

namespace engine {
namespace {

struct Names {
    std::deque<std::string> byId;  // deque: references stay valid as it grows
    std::unordered_map<std::string_view, MessageId> ids;
};

Names& names() {
    static Names n;
    return n;
}

}  // namespace

std::string_view argKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Int: return "int";
    case ArgKind::Real: return "real";
    case ArgKind::Bool: return "bool";
    case ArgKind::Text: return "text";
    case ArgKind::Vector: return "vector";
    }
    return "?";
}

MessageId internMessage(std::string_view name) {
    Names& n = names();
    if (auto it = n.ids.find(name); it != n.ids.end()) return it->second;
    // The id is the count before the insertion, so the first name gets 0, the next 1, and an id
    // indexes byId directly.
    const auto id = static_cast<MessageId>(n.byId.size());
    n.byId.emplace_back(name);
    // The key views the stored copy, not the caller's text, which may not outlive the call.
    n.ids.emplace(n.byId.back(), id);
    return id;
}

const std::string& messageName(MessageId id) { return names().byId.at(id); }
std::size_t messageCount() { return names().byId.size(); }

bool convertArg(const MessageArg& arg, ArgKind want, MessageArg& out) {
    const ArgKind have = kindOf(arg);
    if (have == want) {
        out = arg;
        return true;
    }
    if (have == ArgKind::Real && want == ArgKind::Int) {
        out = static_cast<std::int32_t>(roundToInt(std::get<float>(arg)));
        return true;
    }
    if (have == ArgKind::Int && want == ArgKind::Real) {
        out = static_cast<float>(std::get<std::int32_t>(arg));
        return true;
    }
    // `out` keeps its old value on this path.
    return false;
}

}  // namespace engine
