// game/menus/AyudaControles.h — names the controls for the hands the player used last: keys,
// a pad or the touch screen. `Texto` always shows the line for them; with `Segundos` above 0
// the `Panel` around it hides after that much game time (a level's opening hint), otherwise it
// stays (the pause panel's list). Pausing holds the countdown.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace game {

class AyudaControles : public engine::Component {
public:
    engine::Ref<engine::Label> Texto;       ///< where the controls are named
    engine::Ref<engine::GameObject> Panel;  ///< hidden when the time is up; optional
    std::string Teclas;                     ///< the line for a keyboard
    std::string Mando;                      ///< the line for a gamepad
    std::string Tactil;                     ///< the line for the touch screen (or a mouse)
    float Segundos = 0;                     ///< s of game time the panel shows; 0: for good

    static void bind(engine::Binding<AyudaControles>& b);

private:
    void update() override;
    float mostrado_ = 0;
};

}  // namespace game
