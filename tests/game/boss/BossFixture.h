// tests/game/boss/BossFixture.h — a flat street with a stand-in player that writes down every
// blow it receives, and a real boss cloned from its template.
#pragma once

#include "engine/core/Send.h"
#include "game/boss/IA_Gefe01.h"
#include "game/fighters/Calle.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace boss_test {

using namespace fighters_test;
using game::IA_Gefe01;
namespace calls = game::calls;
/// A boss spawned before the first frame is created in it; its one-second calls run in the
/// frame that ends past this.
inline constexpr double kDecision = 1.0 + 0.5 * kFrame;

/// Writes down what reaches its object, in order: "Dano1 7", "Dano2 16", "Fin".
struct Libreta : engine::Component {
    std::vector<std::string> got;

    void Dano1(std::int32_t d) { got.push_back("Dano1 " + std::to_string(d)); }
    void Dano2(std::int32_t d) { got.push_back("Dano2 " + std::to_string(d)); }
    void Fin() { got.push_back("Fin"); }

    static void bind(engine::Binding<Libreta>& b) {
        b.handler<&Libreta::Dano1>(msg::Dano1)
            .handler<&Libreta::Dano2>(msg::Dano2)
            .handler<&Libreta::Fin>(msg::Fin);
    }
};

/// Stands in for the mission relay on the boss's own object: counts the "Fin" it hears into
/// a counter of the test's, which outlives the boss.
struct MisionStandIn : engine::Component {
    int* fines = nullptr;
    void Fin() { ++*fines; }
    static void bind(engine::Binding<MisionStandIn>& b) { b.handler<&MisionStandIn::Fin>(msg::Fin); }
};

/// The yaw of a rotation about y, degrees: 0 faces +z, 90 faces +x.
inline float yawOf(engine::Quat q) {
    const Vec3 f = q * engine::kForward;
    return glm::degrees(std::atan2(f.x, f.z));
}

struct BossTest : fighters_test::Calle {
    /// The stand-in player, tagged "Player" unless the test says otherwise.
    engine::GameObject& jugador(Vec3 at, const std::string& tag = std::string(game::tags::Player)) {
        return standIn<Libreta>(at, tag);
    }

    /// A real boss facing +z (yaw 0); its creation step runs in the next frame.
    IA_Gefe01& jefe(Vec3 at = {0, 0, 0}, float yaw = 0, const std::string& plantilla = "templates/Gefe01.json") {
        return *world.spawn(plantilla, at, yaw).getComponent<IA_Gefe01>();
    }

    static std::vector<std::string>& recibido(engine::GameObject& o) { return o.getComponent<Libreta>()->got; }
    static void llamar(IA_Gefe01& b, std::string_view handler) { engine::sendByName(b.gameObject(), handler); }
    static float distancia(const engine::Transform& a, const engine::Transform& b) {
        return glm::distance(a.position(), b.position());
    }

    void runUntil(double t) {
        while (now() < t - 1e-9) frame();
    }

    /// A seed with which the next close-range decision draws `pensamiento` for its combo
    /// (the decision draws the circling chance first, then the combo).
    static std::uint64_t semillaPara(int pensamiento) {
        for (std::uint64_t s = 1;; ++s) {
            engine::Random r(s);
            r.range(1, 20);
            if (r.range(0, 4) == pensamiento) return s;
        }
    }
};

}  // namespace boss_test
