// Which blows land: the real player templates swing at a real street fighter or boss standing at the
// swing's reach (centre to centre, on the ground) at angles from -30 to +30 degrees off the
// fighter's facing, turned towards the fighter. Each case is a fresh street: a floor, the
// fighter at the origin facing +z, one enemy standing still (speed 0, and a boss that never
// dodges, so the aim is measured, not the chase), one press, then 0.6 s of 1/60 s frames. A blow lands when the enemy's health
// went down. The swing steps forward and the eyes ray is the one of the hit step, as in play.
//
// Besides the timings (the cost of one whole swing), the program prints a table: per fighter
// and swing, for each angle, how many of the seven enemies (five street fighters, two bosses)
// the blow reached.
#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "bench/GameRuntime.h"
#include "game/GameModule.h"
#include "game/boss/IA_Gefe01.h"
#include "game/contract/Names.h"
#include "game/opponents/IA_Peleador.h"
#include "game/player/BeatEmUpPlayerV03.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Golpe {
    Puno,
    Tercero,
    Arma,
    Especial
};
constexpr const char* kGolpeNombre[] = {"Golpe1", "Golpe3", "GolpeArma1", "GolpeEspecial"};
constexpr int kAngulos[] = {-30, -25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30};
const char* const kEnemigos[] = {"Peleador01", "Peleador02", "Peleador03", "Peleador04", "Peleador05", "Gefe01", "Gefe02"};
constexpr int kPeleadores = static_cast<int>(std::size(kEnemigos));

float alcance(const game::BeatEmUpPlayerV03& c, Golpe g) {
    switch (g) {
    case Golpe::Arma: return c.datosCombosArmas.RangoGolpear;
    case Golpe::Especial: return c.datoGolpeEspecial.RangoEspecial;
    default: return c.datosCombos.RangoGolpear;
    }
}

/// One swing in a fresh street; true when it reached the enemy.
/// The enemy's health, and the enemy told to stand and take it.
float* quieto(engine::GameObject& e) {
    if (auto* ia = e.getComponent<game::IA_Peleador>()) {
        ia->Speed = 0;
        return &ia->Vida;
    }
    auto* jefe = e.getComponent<game::IA_Gefe01>();
    jefe->movilidad.VelocidadMovimiento = 0;
    jefe->evadir = -1;  // a dodge is the boss's rule, not a miss of the aim
    return &jefe->EstadoIA.Vida;
}

bool golpea(int jugador, const char* enemigo, Golpe g, int angulo) {
    engine::Runtime rt(bench_support::headlessHooks());
    bench_support::prepareGame(rt);
    engine::Scene& s = rt.scene();
    engine::GameObject& suelo = s.createObject("Suelo");
    suelo.addComponent<engine::BoxCollider>()->size = {40, 1, 40};
    suelo.transform().setPosition({0, -0.5f, 0});
    engine::GameObject& p = engine::instantiate(s, *bench_support::loadTemplate(rt, "templates/Jugador0" + std::to_string(jugador) + ".json"),
                                                {0, 0, 0}, engine::eulerDegrees(0, 0, 0));
    auto* ctl = p.getComponent<game::BeatEmUpPlayerV03>();
    const float d = alcance(*ctl, g);
    const float a = glm::radians(static_cast<float>(angulo));
    engine::GameObject& e = engine::instantiate(s, *bench_support::loadTemplate(rt, std::string("templates/") + enemigo + ".json"),
                                                {d * std::sin(a), 0, d * std::cos(a)},
                                                engine::eulerDegrees(0, 180.0f + static_cast<float>(angulo), 0));
    rt.run(6, 1.0f / 60);
    float* vida = quieto(e);
    if (g == Golpe::Tercero) {
        ctl->datosCombos.Combo = 2;
        ctl->datosCombos.tiempoCombo = 1;
    }
    if (g == Golpe::Arma) {
        ctl->Arma = true;  // as a pipe in hand would leave it
        ctl->datosCombosArmas.DanoN = 12;
        ctl->datosCombosArmas.DanoF = 20;
    }
    const float antes = *vida;
    rt.input.pressButton(g == Golpe::Especial ? game::input::Special : game::input::Attack);
    rt.run(36, 1.0f / 60);
    return *vida < antes;
}

/// fighter, swing -> angle -> enemies reached
std::map<std::pair<int, int>, std::map<int, int>>& tabla() {
    static std::map<std::pair<int, int>, std::map<int, int>> t;
    return t;
}

void Aim(benchmark::State& state, int jugador, Golpe g) {
    const int angulo = static_cast<int>(state.range(0));
    int alcanzados = 0;
    for (auto _ : state) {
        alcanzados = 0;
        for (const char* e : kEnemigos) alcanzados += golpea(jugador, e, g, angulo) ? 1 : 0;
    }
    tabla()[{jugador, static_cast<int>(g)}][angulo] = alcanzados;
    state.counters["landed"] = alcanzados;
}

void registrar() {
    for (int j = 1; j <= 3; ++j)
        for (Golpe g : {Golpe::Puno, Golpe::Tercero, Golpe::Arma, Golpe::Especial}) {
            const std::string name = "Aim/Jugador0" + std::to_string(j) + "/" + kGolpeNombre[static_cast<int>(g)];
            auto* b = benchmark::RegisterBenchmark(name.c_str(), Aim, j, g);
            for (int a : kAngulos) b->Arg(a);
            b->Iterations(1)->Unit(benchmark::kMillisecond);
        }
}

void imprimirTabla() {
    std::printf("\nEnemies (of %d) reached, by angle off the facing in degrees:\n%-24s", kPeleadores, "");
    for (int a : kAngulos) std::printf("%4d", a);
    std::printf("\n");
    for (const auto& [clave, fila] : tabla()) {
        const std::string name = "Jugador0" + std::to_string(clave.first) + " " + kGolpeNombre[clave.second];
        std::printf("%-24s", name.c_str());
        for (int a : kAngulos) std::printf("%4d", fila.count(a) ? fila.at(a) : -1);
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    registrar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    imprimirTabla();
    return 0;
}
