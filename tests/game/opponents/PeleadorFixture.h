// tests/game/opponents/PeleadorFixture.h — a flat street with one stand-in player that writes
// down every blow it receives, and real street fighters cloned from their templates.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Send.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/contract/Names.h"
#include "game/opponents/IA_Peleador.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace opponents_test {

using engine::Vec3;
using game::IA_Peleador;
namespace anim = game::anim;
namespace msg = game::msg;

inline constexpr float kFrame = 1.0f / 60;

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

/// Stands in for the level's mission script: counts the reports the fighters' relays send.
struct Informes : engine::Component {
    int reportes = 0;
    void Findelamision() { ++reportes; }
    static void bind(engine::Binding<Informes>& b) { b.handler<&Informes::Findelamision>(msg::Findelamision); }
};

struct PeleadorTest : ::testing::Test {
    testing_support::GameWorld world;
    engine::LogCapture log;
    /// On "AdministradorDelNivel", made before any fighter so every relay finds it.
    Informes* informes = world.scene().createObject(std::string(game::objects::AdministradorDelNivel)).addComponent<Informes>();

    engine::Scene& scene() { return world.scene(); }

    engine::GameObject& suelo() {
        engine::GameObject& g = scene().createObject("Suelo");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<engine::BoxCollider>()->size = {200, 1, 200};
        return g;
    }

    /// The stand-in player: tagged "Player", a kinematic body moved by the test, a capsule of
    /// radius 0.3, 2 m tall, whose centre may sit ahead of its origin (`offsetZ`) to place what
    /// the eyes see.
    engine::GameObject& jugador(Vec3 at, float offsetZ = 0) {
        engine::GameObject& p = scene().createObject("Jugador");
        p.tag = std::string(game::tags::Player);
        p.transform().setPosition(at);
        p.addComponent<engine::RigidBody>()->setKinematic(true);
        auto* c = p.addComponent<engine::CapsuleCollider>();
        c->radius = 0.3f;
        c->height = 2;
        c->center = {0, 1, offsetZ};
        p.addComponent<Receptor>();
        return p;
    }

    /// A real street fighter; its creation step runs in the next frame.
    IA_Peleador& peleador(Vec3 at, float yaw = 0, const std::string& plantilla = "templates/Peleador03.json") {
        return *world.spawn(plantilla, at, yaw).getComponent<IA_Peleador>();
    }

    static std::vector<std::string>& recibido(engine::GameObject& o) { return o.getComponent<Receptor>()->got; }
    static engine::Animator& anim(IA_Peleador& p) { return *p.gameObject().getComponent<engine::Animator>(); }
    static engine::RigidBody& cuerpo(IA_Peleador& p) { return *p.gameObject().getComponent<engine::RigidBody>(); }
    static engine::AudioSource& audio(IA_Peleador& p) { return *p.gameObject().getComponent<engine::AudioSource>(); }

    void frame(int n = 1) { world.rt.run(n, kFrame); }
    /// Frames of exactly one physics step each.
    void step(int n = 1) { world.rt.run(n, engine::Time::kPhysicsStep); }
    double now() const { return world.rt.time.time; }
};

} // namespace opponents_test
