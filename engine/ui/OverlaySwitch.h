// engine/ui/OverlaySwitch.h — the settings' switch for the training overlay, for players on a
// touch screen (desktop players also have F3). A button on the same object calls
// "ToggleOverlay" on click; the switch keeps the button's caption telling the state. The
// overlay stays as set from scene to scene.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

class OverlaySwitch : public Component {
public:
    std::string captionOn;   ///< the button's caption while the overlay shows; empty: left alone
    std::string captionOff;  ///< and while it is hidden

    void ToggleOverlay();
    void ShowOverlay(bool shown);

    static void bind(Binding<OverlaySwitch>& b);

private:
    void start() override { showState(); }
    void showState();
};

}  // namespace engine
