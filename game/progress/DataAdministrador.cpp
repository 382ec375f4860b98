/*
 * Holds the menu's working copy of the saved game, which other menu components edit directly
 * before calling Save. Creation loads it, applies quality, announces the chosen fighter on its own
 * object, shows the money and writes the record back.
 */
#include "game/progress/DataAdministrador.h"

#include "engine/core/Runtime.h"
#include "engine/core/Send.h"
#include "game/contract/Names.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"

#include <algorithm>
#include <limits>
#include <string>

namespace game {

void DataAdministrador::bind(engine::Binding<DataAdministrador>& b) {
    b.field("DGame", &DataAdministrador::DGame)
        .field("CargarAlInicio", &DataAdministrador::CargarAlInicio)
        .field("DineroUI", &DataAdministrador::DineroUI)
        .handler<&DataAdministrador::Load>(msg::Load)
        .handler<&DataAdministrador::Save>(msg::Save)
        .handler<&DataAdministrador::ActualizarDinero>(msg::ActualizarDinero)
        .handler<&DataAdministrador::AdsMoney>(msg::AdsMoney);
}

namespace {
constexpr std::int32_t kVidasDelMenu = 3;
constexpr std::int32_t kPremioAnuncio = 100;
}  // namespace

void DataAdministrador::start() {
    if (!CargarAlInicio) return;
    Load();
    runtime().setQuality(DGame.NivelGrafico);
    engine::send(gameObject(), msg::SetStartMenu, DGame.PSeleccionado);
    ActualizarDinero();
    // Opening the menu is enough to reset the stored lives: a file a level left with Vidas 1 holds
    // 3 after this. On a first run it also writes out the scene's values.
    Save();
}

void DataAdministrador::Load() {
    if (auto saved = fetchIn<DataGame>(runtime(), saveGameFile(runtime().dataFolder))) DGame = *saved;
}

void DataAdministrador::Save() {
    // The lives are replaced in a copy, so DGame.Vidas in memory keeps its value.
    DataGame copia = DGame;
    copia.Vidas = kVidasDelMenu;
    storeIn(runtime(), copia, saveGameFile(runtime().dataFolder));
}

void DataAdministrador::ActualizarDinero() {
    if (engine::Label* label = DineroUI.get()) label->text = std::to_string(DGame.Dinero);
}

void DataAdministrador::AdsMoney() {
    DGame.Dinero = sumaSaturada(DGame.Dinero, kPremioAnuncio);
    Save();
}

}  // namespace game
