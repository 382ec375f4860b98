/*
 * Follows one pointer from press to release and runs the call list on a click. The press is
 * recorded even while the button is not interactable; sound and pointer clicks need that flag, but
 * a direct click() does not test it.
 */
#include "engine/ui/Button.h"

#include "engine/core/Runtime.h"

namespace engine {

void Button::bind(Binding<Button>& b) {
    b.field("caption", &Button::caption)
        .field("fontSize", &Button::fontSize)
        .field("color", &Button::color)
        .field("textColor", &Button::textColor)
        .field("size", &Button::size)
        .field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("pressSound", &Button::pressSound)
        .field("silent", &Button::silent);
}

void Button::onPointerDown(const PointerEvent& e) {
    pressedBy_ = e.pointerId;
    if (!interactable || silent) return;
    // Loaded at the first audible press and then kept. After a failed load it stays empty, so the
    // next press tries again.
    if (!pressSound) {
        std::string error;  // a street without the shipped click stays silent
        pressSound = runtime().assets.load<AudioClip>("audio", kDefaultPressSound, error);
    }
    voice_.clip = pressSound;
    voice_.play(runtime().sound);
}

void Button::onPointerUp(const PointerEvent& e) {
    // Another finger's release must not end this press.
    if (e.pointerId == pressedBy_) pressedBy_ = kNoPointer;
}

void Button::onPointerClick(const PointerEvent&) {
    if (interactable) click();
}

void Button::click() {
    ++clicks_;
    // Copy: a handler may load a scene or change this list.
    const std::vector<ButtonCall> calls = onClick;
    for (const ButtonCall& c : calls) c.send(gameObject());
}

}  // namespace engine
