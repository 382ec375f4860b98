#include "game/progress/PausaAutomatica.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"
#include "engine/input/GamepadControls.h"
#include "game/contract/Names.h"

namespace game {

void PausaAutomatica::bind(engine::Binding<PausaAutomatica>& b) {
    b.field("Datos", &PausaAutomatica::Datos)
        .field("PanelPausa", &PausaAutomatica::PanelPausa)
        .field("BotonMenu", &PausaAutomatica::BotonMenu);
}

void PausaAutomatica::start() {
    if (!Datos) Datos = gameObject().getComponent<DataAdminInGame>();
    if (!Datos) engine::debugLog("PausaAutomatica on '" + gameObject().name + "': no DataAdminInGame to pause the level with");
}

// Per-frame calls go on at time scale 0, so the panel follows the toggle however it was
// pressed: the pause button, the panel's resume button, or this guard.
void PausaAutomatica::update() {
    teclas();
    engine::GameObject* panel = PanelPausa.get();
    const DataAdminInGame* datos = Datos.get();
    if (!panel || !datos) return;
    if (panel->activeSelf() != datos->pausado()) panel->setActive(datos->pausado());
}

// Time stopped without the toggle is the game-over panel: its buttons decide, not the keys.
void PausaAutomatica::teclas() {
    DataAdminInGame* datos = Datos.get();
    if (!datos || (!datos->pausado() && runtime().time.timeScale <= 0)) return;
    const engine::Input& in = runtime().input;
    if (in.keyPressed("escape") || in.keyPressed("p") || in.keyPressed(engine::kPadStartKey)) {
        engine::send(datos->gameObject(), msg::pausarJuego);
        return;
    }
    // While paused the panel covers the touch controls, so "L" pressed now is a pad's B.
    if (datos->pausado() && (in.keyPressed("m") || in.buttonPressed("L")))
        if (engine::Button* menu = BotonMenu.get()) menu->click();
}

// A level stopped already (paused, or time stopped by the game-over panel) is left alone.
void PausaAutomatica::onApplicationPause(bool paused) {
    DataAdminInGame* datos = Datos.get();
    if (!paused || !datos || datos->pausado() || runtime().time.timeScale <= 0) return;
    engine::send(datos->gameObject(), msg::pausarJuego);
    update();
}

}  // namespace game
