/*
 * Delivers a message by looking up a handler slot for its id on each live component of the target,
 * converting the argument only where the kinds differ. The by-name form interns the name and takes
 * the same path. An inactive or destroyed target runs nothing and is logged as having no receiver.
 */
#include "engine/core/Send.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace engine {

int sendMessage(GameObject& to, MessageId id, const MessageArg& arg) {
    int ran = 0;
    bool mismatched = false;
    if (to.activeInHierarchy() && !to.destroyed()) {
        // By index: a handler may add components to its own object.
        const auto& list = to.components();
        // Counted once, so components added by a handler do not get this message; destroying the
        // object ends the loop early.
        const std::size_t count = list.size();
        for (std::size_t i = 0; i < count && !to.destroyed(); ++i) {
            Component& c = *list[i];
            if (c.destroyed()) continue;
            const HandlerSlot* slot = c.type().handler(id);
            if (!slot) continue;
            if (slot->kind == kindOf(arg)) {  // the common case: no copy of the argument
                slot->call(c, arg);
                ++ran;
                continue;
            }
            MessageArg converted;
            if (!convertArg(arg, slot->kind, converted)) {
                debugLog("SendMessage " + messageName(id) + ": " + c.type().name + " on '" + to.name + "' takes " +
                         std::string(argKindName(slot->kind)) + ", not " + std::string(argKindName(kindOf(arg))));
                mismatched = true;
                continue;
            }
            slot->call(c, converted);
            ++ran;
        }
    }
    // A mismatch has already written its own line, so this one is kept for messages that found no
    // handler.
    if (ran == 0 && !mismatched)
        debugLog("SendMessage " + messageName(id) + " has no receiver on '" + to.name + "'");
    return ran;
}

int sendByName(GameObject& to, std::string_view name, const MessageArg& arg) {
    return sendMessage(to, internMessage(name), arg);
}

}  // namespace engine
