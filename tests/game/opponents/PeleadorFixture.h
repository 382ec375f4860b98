// tests/game/opponents/PeleadorFixture.h — a flat street with one stand-in player that writes
// down every blow it receives, and real street fighters cloned from their templates.
#pragma once

#include "engine/core/Send.h"
#include "engine/physics/SphereCollider.h"
#include "game/fighters/Calle.h"
#include "game/opponents/IA_Peleador.h"

#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace opponents_test {

using namespace fighters_test;
using game::IA_Peleador;

/// Writes down the fighters' blows in the order they land: "Empujar 0,0,0", "Dano1 5"; positions to the centimetre.
struct Receptor : engine::Component {
    std::vector<std::string> got;

    static std::string at(Vec3 p) {
        std::ostringstream s;
        s << std::fixed << std::setprecision(2) << p.x << ',' << p.y << ',' << p.z;
        return s.str();
    }
    void Dano1(std::int32_t d) { got.push_back("Dano1 " + std::to_string(d)); }
    void Dano2(std::int32_t d) { got.push_back("Dano2 " + std::to_string(d)); }
    void Empujar(Vec3 p) { got.push_back("Empujar " + at(p)); }
    void Empujar2(Vec3 p) { got.push_back("Empujar2 " + at(p)); }

    static void bind(engine::Binding<Receptor>& b) {
        b.handler<&Receptor::Dano1>(msg::Dano1)
            .handler<&Receptor::Dano2>(msg::Dano2)
            .handler<&Receptor::Empujar>(msg::Empujar)
            .handler<&Receptor::Empujar2>(msg::Empujar2);
    }
};

struct PeleadorTest : fighters_test::Calle {
    /// On "AdministradorDelNivel", made before any fighter so every relay finds it.
    Informes* informes = world.scene().createObject(std::string(game::objects::AdministradorDelNivel)).addComponent<Informes>();

    /// The stand-in player, tagged "Player".
    engine::GameObject& jugador(Vec3 at, float offsetZ = 0) {
        return standIn<Receptor>(at, std::string(game::tags::Player), offsetZ);
    }

    /// A real street fighter; its creation step runs in the next frame.
    IA_Peleador& peleador(Vec3 at, float yaw = 0, const std::string& plantilla = "templates/Peleador03.json") {
        return *world.spawn(plantilla, at, yaw).getComponent<IA_Peleador>();
    }

    /// A fighter at the origin that looks for nobody, created: it walks to wherever its marker
    /// is put. Its body is kinematic, so that nothing but its own code moves it.
    IA_Peleador& caminante(std::optional<float> speed = {}) {
        IA_Peleador& p = peleador({0, 0, 0});
        p.RangoBusqueda = 0;
        if (speed) p.Speed = *speed;
        cuerpo(p).setKinematic(true);
        frame();  // creation; the first wander point is the fighter's own place
        return p;
    }

    static std::vector<std::string>& recibido(engine::GameObject& o) { return o.getComponent<Receptor>()->got; }
};

}  // namespace opponents_test
