// game/progress/DataAdminInGame.h — the in-level data manager on "Usuario": at the level's
// creation it reads the saved game, has the chosen fighter spawned and its portrait shown,
// hands the fighter the stored lives, applies the graphics level and shows the money. During
// play it banks money from pickups (saving at once), keeps the fighter's lives, toggles the
// pause and shows the game-over panel when no life is left.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"
#include "game/progress/DataGame.h"

#include <cstdint>
#include <string>

namespace game {

class DataAdminInGame : public engine::Component {
public:
    DataGame DGame;                             ///< the saved game; scene values stand if no file
    bool CargarAlInicio = false;                ///< run the level set-up at creation
    engine::Ref<engine::Label> DineroUI;        ///< shows the money
    engine::Ref<engine::Transform> Imagen;      ///< carries the portrait spawner
    engine::Ref<engine::Transform> SpanwPoint;  ///< carries the fighter spawner
    engine::Ref<engine::GameObject> Panel;      ///< the game-over panel
    engine::Ref<engine::GameObject> pauseButton;

    void Load();
    void Save();
    void ActualizarDinero();
    void ActualizarGraficos(std::int32_t LvGraficos);
    void pausarJuego();
    void ChangeScene(std::string SceneName);

    /// The pause toggle's state.
    bool pausado() const { return paused; }

    static void bind(engine::Binding<DataAdminInGame>& b);

private:
    void start() override;
    void RecibirDinero(std::int32_t D);
    void PlayerMuerto();
    void ActualizarVidas(std::int32_t vidas);
    void enviarAlJugador(const engine::Message<std::int32_t>& message, std::int32_t value);

    bool paused = false;
};

}  // namespace game
