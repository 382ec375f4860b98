// engine/ui/ButtonCall.h — one entry of a button's on-click list: a by-name message with a
// fixed argument, sent to an object of the scene (the button's own object when none is named).
//
//     { "target": "Usuario", "message": "RecibirDinero", "argument": "int", "intValue": 100 }
//
// The message "SetActive" with a bool argument shows or hides the target instead, since a
// hidden object receives no messages.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Message.h"

#include <string>

namespace engine {

struct ButtonCall {
    Ref<GameObject> target;
    std::string message;
    std::string argument = "none";  ///< "none", "int", "real", "bool", "text" or "vector"
    std::int32_t intValue = 0;
    float realValue = 0;
    bool boolValue = false;
    std::string textValue;
    Vec3 vectorValue{0};

    /// The argument to send; false (with `error` set) when `argument` names no kind.
    bool makeArgument(MessageArg& out, std::string& error) const;
    /// Sends the message (or shows/hides the target); `self` is the fallback target.
    void send(GameObject& self) const;

    static void bind(Binding<ButtonCall>& b);
};

}  // namespace engine
