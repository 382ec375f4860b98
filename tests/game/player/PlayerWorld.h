// tests/game/player/PlayerWorld.h — the smallest street the player's fighter needs: a floor,
// the HUD widgets and level objects it finds by name, and the real fighter template, stepped
// in 1/64 s frames so that clocks add up exactly.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Binding.h"
#include "engine/core/Send.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Meter.h"
#include "game/contract/Names.h"
#include "game/player/Arma.h"
#include "game/player/BeatEmUpPlayerV03.h"
#include "game/levels/Camara.h"
#include "game/player/TrainingTarget.h"
#include "support/GameWorld.h"

#include <cmath>
#include <string>
#include <vector>

namespace player_tests {

/// Stands in for the level's data manager on "Usuario": writes down what the fighter reports.
class UsuarioProbe : public engine::Component {
public:
    struct Report {
        std::string message;
        int vidas = 0;
        double at = 0;  ///< game time it arrived, s
    };
    std::vector<Report> reports;

    static void bind(engine::Binding<UsuarioProbe>& b) {
        b.handler<&UsuarioProbe::ActualizarVidas>(game::msg::ActualizarVidas)
            .handler<&UsuarioProbe::PlayerMuerto>(game::msg::PlayerMuerto);
    }

private:
    void ActualizarVidas(std::int32_t vidas) {
        reports.push_back({std::string(game::msg::ActualizarVidas.name), vidas, runtime().time.time});
    }
    void PlayerMuerto() { reports.push_back({std::string(game::msg::PlayerMuerto.name), 0, runtime().time.time}); }
};

struct PlayerWorld : testing_support::GameWorld {
    static constexpr float kFrame = 1.0f / 64;
    static constexpr const char* kTemplate = "templates/Jugador01.json";

    engine::Meter* salud = nullptr;
    engine::Meter* especial = nullptr;
    engine::Label* vidas = nullptr;
    UsuarioProbe* usuario = nullptr;
    engine::GameObject* player = nullptr;
    game::BeatEmUpPlayerV03* ctl = nullptr;
    engine::Animator* anim = nullptr;

    /// The level, then the fighter at the origin facing +z; `started` runs its creation step.
    explicit PlayerWorld(bool started = true) {
        engine::Scene& s = scene();
        auto& suelo = s.createObject("Suelo");
        suelo.addComponent<engine::BoxCollider>()->size = {60, 1, 60};
        suelo.getComponent<engine::BoxCollider>()->center = {0, -0.5f, 0};
        salud = s.createObject(std::string(game::objects::MedidorDeSalud)).addComponent<engine::Meter>();
        especial = s.createObject(std::string(game::objects::MedidorDeGolpeEspecial)).addComponent<engine::Meter>();
        vidas = s.createObject(std::string(game::objects::ContadorDeVidas)).addComponent<engine::Label>();
        s.createObject(std::string(game::objects::Camara)).addComponent<game::Camara>();
        usuario = s.createObject(std::string(game::objects::Usuario)).addComponent<UsuarioProbe>();
        player = &spawn(kTemplate);
        ctl = player->getComponent<game::BeatEmUpPlayerV03>();
        anim = player->getComponent<engine::Animator>();
        if (started) step();
    }

    void step(int frames = 1) { rt.run(frames, kFrame); }
    /// Whole frames of 1/64 s covering `seconds`.
    void stepFor(double seconds) { step(static_cast<int>(std::lround(seconds * 64))); }
    /// One frame in which `button` is pressed.
    void press(std::string_view button) {
        rt.input.pressButton(button);
        step();
    }
    std::string state() const { return anim->currentStateName(); }
    /// Fires a trigger on the fighter's controller, as a swing or a hurt would, and lets it show.
    void force(std::string_view trigger) {
        anim->setTrigger(trigger);
        step();
    }

    engine::GameObject& target(engine::Vec3 at) { return spawn("templates/TrainingTarget.json", at); }
    game::TrainingTarget& recorder(engine::GameObject& o) { return *o.getComponent<game::TrainingTarget>(); }
    float yaw() const { return engine::toEulerDegrees(player->transform().rotation()).y; }

    /// Keeps swings where they stand, so reaches measured before a press still hold at its hit.
    void noSteps() {
        ctl->Jugador.FuerzaEmpuje = 0;
        ctl->datoGolpeEspecial.EmpujeEspecial = 0;
    }
};

}  // namespace player_tests
