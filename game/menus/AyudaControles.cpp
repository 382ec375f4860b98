/*
 * Each update copies the line for the last used input device into the label, then advances the
 * countdown that hides the panel. The two halves are independent: a missing label does not stop
 * the countdown.
 */
#include "game/menus/AyudaControles.h"

#include "engine/core/Runtime.h"

namespace game {

void AyudaControles::bind(engine::Binding<AyudaControles>& b) {
    b.field("Texto", &AyudaControles::Texto)
        .field("Panel", &AyudaControles::Panel)
        .field("Teclas", &AyudaControles::Teclas)
        .field("Mando", &AyudaControles::Mando)
        .field("Tactil", &AyudaControles::Tactil)
        .field("Segundos", &AyudaControles::Segundos);
}

// Per frame, so the line changes the moment the player picks up other controls.
void AyudaControles::update() {
    if (engine::Label* texto = Texto.get()) {
        switch (runtime().touchKit.lastDevice()) {
        case engine::InputDevice::Keys: texto->text = Teclas; break;
        case engine::InputDevice::Pad: texto->text = Mando; break;
        case engine::InputDevice::Touch: texto->text = Tactil; break;
        }
    }
    if (Segundos <= 0) return;
    mostrado_ += runtime().time.deltaTime;
    engine::GameObject* panel = Panel.get();
    // mostrado_ is never reset, so a panel switched on again after the time is up is hidden at the
    // next update.
    if (panel && mostrado_ >= Segundos && panel->activeSelf()) panel->setActive(false);
}

}  // namespace game
