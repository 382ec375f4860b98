/*
 * Delivers one entry of a button's list: the argument's kind selects which value field is packed,
 * and the message goes by name to the target, or to the button's own object when no target is set.
 */
#include "engine/ui/ButtonCall.h"

#include "engine/core/Log.h"
#include "engine/core/Send.h"

namespace engine {

void ButtonCall::bind(Binding<ButtonCall>& b) {
    b.field("target", &ButtonCall::target)
        .field("message", &ButtonCall::message)
        .field("argument", &ButtonCall::argument)
        .field("intValue", &ButtonCall::intValue)
        .field("realValue", &ButtonCall::realValue)
        .field("boolValue", &ButtonCall::boolValue)
        .field("textValue", &ButtonCall::textValue)
        .field("vectorValue", &ButtonCall::vectorValue);
}

bool ButtonCall::makeArgument(MessageArg& out, std::string& error) const {
    // Kinds match exactly, so "Int" is refused. On failure out is left as it was.
    if (argument == "none") out = std::monostate{};
    else if (argument == "int") out = intValue;
    else if (argument == "real") out = realValue;
    else if (argument == "bool") out = boolValue;
    else if (argument == "text") out = textValue;
    else if (argument == "vector") out = vectorValue;
    else {
        error = "argument '" + argument + "' is none of none, int, real, bool, text, vector";
        return false;
    }
    return true;
}

void ButtonCall::send(GameObject& self) const {
    GameObject* to = target ? target.get() : &self;
    // Handled directly on the object, not by name. With another argument kind, "SetActive" is sent
    // like other messages.
    if (message == "SetActive" && argument == "bool") {
        to->setActive(boolValue);
        return;
    }
    MessageArg arg;
    std::string error;
    if (!makeArgument(arg, error)) {
        // Only this call is dropped; the button's loop goes on to the next.
        warningLog("Button " + self.name + ", message " + message + ": " + error);
        return;
    }
    sendByName(*to, message, arg);
}

}  // namespace engine
