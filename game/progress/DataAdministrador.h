// game/progress/DataAdministrador.h — the menu's keeper of the saved game: reads it when the
// menu opens, applies the graphics level, tells the character select which fighter to show,
// shows the money, pays the advert reward and writes the saved game back on every change.
// It shares its object with UsuarioSetup, which hears "SetStart" from it.
#pragma once

#include "game/contract/Saturada.h"

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "game/progress/DataGame.h"

#include <cstdint>

namespace game {

class DataAdministrador : public engine::Component {
public:
    DataGame DGame;                       ///< the saved game; the scene's values are a first run's
    bool CargarAlInicio = false;          ///< run the menu set-up at creation
    engine::Ref<engine::Label> DineroUI;  ///< shows the money

    void Load();
    /// Writes the saved game with Vidas 3: a level always starts from the menu with fresh lives.
    void Save();
    void ActualizarDinero();
    /// The rewarded advert's payment: 100 more, saved; the label waits for ActualizarDinero.
    void AdsMoney();

    static void bind(engine::Binding<DataAdministrador>& b);

private:
    void start() override;
};

}  // namespace game
