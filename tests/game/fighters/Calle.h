// tests/game/fighters/Calle.h — what the fighters' tests share: a flat street, a stand-in
// player (a kinematic capsule carrying the test's own recorder), a stand-in for the level's
// mission script, the fixed frame clock, and the one fight driver that steers the real
// player's fighter at a real rival until one of them is down.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "game/contract/Names.h"
#include "game/player/BeatEmUpPlayerV03.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace fighters_test {

using engine::Vec3;
namespace anim = game::anim;
namespace msg = game::msg;

inline constexpr float kFrame = 1.0f / 60;

/// Stands in for the level's mission script: counts the reports of finished missions.
struct Informes : engine::Component {
    int reportes = 0;
    void Findelamision() { ++reportes; }
    static void bind(engine::Binding<Informes>& b) { b.handler<&Informes::Findelamision>(game::msg::Findelamision); }
};

struct Calle : ::testing::Test {
    testing_support::GameWorld world;
    engine::LogCapture log;

    engine::Scene& scene() { return world.scene(); }

    engine::GameObject& suelo() {
        engine::GameObject& g = scene().createObject("Suelo");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<engine::BoxCollider>()->size = {200, 1, 200};
        return g;
    }

    /// The stand-in player: a kinematic body moved by the test, a capsule of radius 0.3, 2 m
    /// tall, whose centre may sit ahead of its origin (`offsetZ`) to place what eyes see, and
    /// the recorder `Oido` that writes down what reaches it.
    template <class Oido>
    engine::GameObject& standIn(engine::Vec3 at, const std::string& tag, float offsetZ = 0) {
        engine::GameObject& p = scene().createObject("Jugador");
        p.tag = tag;
        p.transform().setPosition(at);
        p.addComponent<engine::RigidBody>()->setKinematic(true);
        auto* c = p.addComponent<engine::CapsuleCollider>();
        c->radius = 0.3f;
        c->height = 2;
        c->center = {0, 1, offsetZ};
        p.addComponent<Oido>();
        return p;
    }

    template <class C>
    static engine::Animator& anim(C& c) { return *c.gameObject().template getComponent<engine::Animator>(); }
    template <class C>
    static engine::RigidBody& cuerpo(C& c) { return *c.gameObject().template getComponent<engine::RigidBody>(); }
    template <class C>
    static engine::AudioSource& audio(C& c) { return *c.gameObject().template getComponent<engine::AudioSource>(); }

    void frame(int n = 1) { world.rt.run(n, kFrame); }
    /// Frames of exactly one physics step each.
    void step(int n = 1) { world.rt.run(n, engine::Time::kPhysicsStep); }
    double now() const { return world.rt.time.time; }

    /// The log lines that are none of `esperadas`: a fight leaves no stray complaint.
    std::vector<std::string> ajenas(const std::vector<std::string>& esperadas) const {
        std::vector<std::string> out;
        for (const std::string& l : log.lines())
            if (std::find(esperadas.begin(), esperadas.end(), l) == esperadas.end()) out.push_back(l);
        return out;
    }
};

/// How the driver plays: attack every `cadencia` frames (0: the stick and buttons stay
/// untouched), steering toward the rival while farther than `alcance` on the ground; with
/// `especial`, every seventh press is the special whenever there is charge for it.
struct Mando {
    int cadencia = 0;
    float alcance = 0;
    bool especial = false;
};

/// Plays the real player's fighter against `rival` (anything with `murio`) until one of them
/// is down or the clock reaches `hasta`, then lets go of every control.
template <class Rival>
void pelear(Calle& calle, game::BeatEmUpPlayerV03& jugador, const Rival& rival, Mando mando, double hasta) {
    namespace input = game::input;
    int n = 0;
    engine::Input& in = calle.world.rt.input;
    while (calle.now() < hasta && jugador.Jugador.Vida > 0 && !rival.murio) {
        const engine::Vec3 d = rival.transform().position() - jugador.transform().position();
        const float lejos = std::hypot(d.x, d.z);
        const bool acercarse = mando.cadencia && lejos > mando.alcance;
        in.setAxis(input::Joystick, input::Horizontal, acercarse ? d.x / lejos : 0);
        in.setAxis(input::Joystick, input::Vertical, acercarse ? d.z / lejos : 0);
        if (mando.cadencia && ++n % mando.cadencia == 0) {
            const bool especial = mando.especial && jugador.datoGolpeEspecial.CargaDePoder >= 25 && n % (mando.cadencia * 7) == 0;
            in.pressButton(especial ? input::Special : input::Attack);
        }
        calle.frame();
    }
    in.releaseAll();
}

}  // namespace fighters_test
