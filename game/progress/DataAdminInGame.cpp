/*
 * Runs a level from an in-memory copy of the saved game. Creation loads the copy, then sends its
 * values to the spawners, the fighter, the runtime and the money label. Later messages change the
 * copy: money is written to disk at once, while lives wait for the next save. Pause and game over
 * both work by setting the runtime's time scale to 0.
 */
#include "game/progress/DataAdminInGame.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"
#include "game/contract/Names.h"
#include "game/contract/Saturada.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"

#include <algorithm>
#include <limits>

namespace game {

void DataAdminInGame::bind(engine::Binding<DataAdminInGame>& b) {
    b.field("DGame", &DataAdminInGame::DGame)
        .field("CargarAlInicio", &DataAdminInGame::CargarAlInicio)
        .field("DineroUI", &DataAdminInGame::DineroUI)
        .field("Imagen", &DataAdminInGame::Imagen)
        .field("SpanwPoint", &DataAdminInGame::SpanwPoint)
        .field("paused", &DataAdminInGame::paused)
        .field("Panel", &DataAdminInGame::Panel)
        .field("pauseButton", &DataAdminInGame::pauseButton)
        .handler<&DataAdminInGame::Load>(msg::Load)
        .handler<&DataAdminInGame::Save>(msg::Save)
        .handler<&DataAdminInGame::ActualizarDinero>(msg::ActualizarDinero)
        .handler<&DataAdminInGame::ActualizarGraficos>(msg::ActualizarGraficos)
        .handler<&DataAdminInGame::RecibirDinero>(msg::RecibirDinero)
        .handler<&DataAdminInGame::pausarJuego>(msg::pausarJuego)
        .handler<&DataAdminInGame::ChangeScene>(msg::ChangeScene)
        .handler<&DataAdminInGame::PlayerMuerto>(msg::PlayerMuerto)
        .handler<&DataAdminInGame::ActualizarVidas>(msg::ActualizarVidas);
}

// The level set-up. The fighter is spawned before the message returns, so it can be found by
// its tag right after; the lookup is made once per message, as the two arrive separately.
void DataAdminInGame::start() {
    if (!CargarAlInicio) return;
    // Must come first: the fighter, lives, quality and money below are all taken from DGame.
    Load();
    if (engine::Transform* imagen = Imagen.get()) engine::send(*imagen, msg::instanceImagen, DGame.PSeleccionado);
    if (engine::Transform* punto = SpanwPoint.get()) engine::send(*punto, msg::SpanwPlayers, DGame.PSeleccionado);
    // Both life messages need the fighter in the scene, so they follow the spawn.
    enviarAlJugador(msg::CargarVidasExtra, DGame.VidasExtra);
    enviarAlJugador(msg::CargarVidas, DGame.Vidas);
    runtime().setQuality(DGame.NivelGrafico);
    ActualizarDinero();
}

void DataAdminInGame::enviarAlJugador(const engine::Message<std::int32_t>& message, std::int32_t value) {
    // With no object tagged as the player, the message is dropped and the level set-up goes on.
    if (engine::GameObject* player = scene().findWithTag(tags::Player)) engine::send(*player, message, value);
}

void DataAdminInGame::Load() {
    // When nothing can be fetched, DGame is left untouched, so the scene's values stay in use.
    if (auto saved = fetchIn<DataGame>(runtime(), saveGameFile(runtime().dataFolder))) DGame = *saved;
}

// Writes Vidas as it stands, unlike the menu's manager, so lives carry over to the next level.
void DataAdminInGame::Save() { storeIn(runtime(), DGame, saveGameFile(runtime().dataFolder)); }

void DataAdminInGame::ActualizarDinero() {
    if (engine::Label* label = DineroUI.get()) label->text = std::to_string(DGame.Dinero);
}

void DataAdminInGame::ActualizarGraficos(std::int32_t LvGraficos) { runtime().setQuality(LvGraficos); }

// The purse stops at the 32-bit limits instead of wrapping round to a debt.
void DataAdminInGame::RecibirDinero(std::int32_t D) {
    // For example, 2147483600 plus 100 gives 2147483647.
    DGame.Dinero = sumaSaturada(DGame.Dinero, D);
    Save();
    ActualizarDinero();
}

// Only the resume prints.
void DataAdminInGame::pausarJuego() {
    if (!paused) {
        runtime().time.timeScale = 0;
        paused = true;
        return;
    }
    // Logged before the flag is cleared, so the line reads "pausar: True".
    engine::debugLog(std::string("pausar: ") + (paused ? "True" : "False"));
    runtime().time.timeScale = 1;
    paused = false;
}

// Saves nothing and leaves the time scale as it is.
void DataAdminInGame::ChangeScene(std::string SceneName) { runtime().loadScene(std::move(SceneName)); }

void DataAdminInGame::PlayerMuerto() {
    // Hiding the button takes away the toggle that would set the time scale back to 1 behind the
    // panel. The paused flag itself is not changed here.
    if (engine::GameObject* boton = pauseButton.get()) boton->setActive(false);
    if (engine::GameObject* panel = Panel.get()) panel->setActive(true);
    runtime().time.timeScale = 0;
}

// Changes memory only; the count reaches the file with the next Save, such as the one a money
// pickup makes.
void DataAdminInGame::ActualizarVidas(std::int32_t vidas) { DGame.Vidas = vidas; }

}  // namespace game
