/*
 * Turns the overlay on and off by message and keeps the button's caption in step. The state lives
 * in the runtime, not here, so the component only writes it and reads it back.
 */
#include "engine/ui/OverlaySwitch.h"

#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"

namespace engine {
namespace {
const Message<void> kToggle{"ToggleOverlay"};
const Message<bool> kShow{"ShowOverlay"};
}  // namespace

void OverlaySwitch::bind(Binding<OverlaySwitch>& b) {
    b.field("captionOn", &OverlaySwitch::captionOn)
        .field("captionOff", &OverlaySwitch::captionOff)
        .handler<&OverlaySwitch::ToggleOverlay>(kToggle)
        .handler<&OverlaySwitch::ShowOverlay>(kShow);
}

void OverlaySwitch::ToggleOverlay() { ShowOverlay(!runtime().overlay.shown); }

void OverlaySwitch::ShowOverlay(bool shown) {
    runtime().overlay.shown = shown;
    showState();
}

void OverlaySwitch::showState() {
    const std::string& caption = runtime().overlay.shown ? captionOn : captionOff;
    // An empty caption returns before the button is looked up, leaving its text untouched.
    if (caption.empty()) return;
    if (auto* b = gameObject().getComponent<Button>()) b->caption = caption;
}

}  // namespace engine
