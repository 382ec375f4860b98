// The level scenes as the game runs them, headless (logic and physics, no drawing, one core):
//
// LevelLoad/N       loading Nivel0N into a fresh runtime, through the start phase of its first
//                   frame (the data manager's set-up, the fighter's spawn, every creation step).
// Level2Busiest     one frame of level 2 at its busiest: the wave of report 10 and the boss of
//                   report 14 both standing around spawn point 1 with the player among them.
//                   The fighter is healed every second of play so the fight goes on. Reported
//                   per frame; the counter max_ms is the slowest frame seen (wall clock).
// Each benchmark also reports peak_MB: the process's peak resident memory so far.
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"
#include "engine/physics/Physics.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "bench/GameRuntime.h"
#include "game/GameModule.h"
#include "game/contract/Names.h"
#include "game/levels/Nivel02.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

/// A runtime as the game sets one up, its assets read from the source tree, saving into a
/// folder of the bench's own.
void preparar(engine::Runtime& rt) {
    static const std::filesystem::path folder = [] {
        const auto f = std::filesystem::temp_directory_path() / "callejon-bench-levels";
        std::filesystem::create_directories(f);
        return f;
    }();
    bench_support::prepareGame(rt);
    rt.dataFolder = folder;
}

double picoMB() {
    std::ifstream status("/proc/self/status");
    std::string clave;
    while (status >> clave) {
        if (clave == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void LevelLoad(benchmark::State& state) {
    const std::string nombre = "Nivel0" + std::to_string(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = std::make_unique<engine::Runtime>(bench_support::headlessHooks());
        preparar(*rt);
        state.ResumeTiming();
        if (!rt->loadSceneNow(nombre)) state.SkipWithError(("cannot load " + nombre).c_str());
        rt->frame(1.0f / 60);
        state.PauseTiming();
        rt.reset();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = picoMB();
}
BENCHMARK(LevelLoad)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

struct Nivel2Lleno {
    engine::Runtime rt{bench_support::headlessHooks()};
    int frames = 0;

    Nivel2Lleno() {
        preparar(rt);
        if (!rt.loadSceneNow("Nivel02")) throw std::runtime_error("cannot load Nivel02");
        rt.frame(1.0f / 60);
        engine::GameObject* admin = rt.scene().find(game::objects::AdministradorDelNivel);
        auto* nivel = admin->getComponent<game::Nivel02>();
        nivel->mision = 9;
        engine::send(*admin, game::msg::Findelamision);  // report 10: the wave at point 1
        nivel->mision = 13;
        engine::send(*admin, game::msg::Findelamision);  // report 14: the boss at point 1
        engine::GameObject* player = rt.scene().findWithTag(game::tags::Player);
        player->transform().setPosition(nivel->SpanwPoints[1]->position() + engine::Vec3{0, 0, -1.5f});
        for (int i = 0; i < 30; ++i) frame();  // everyone has started and closed in
    }
    void frame() {
        if (++frames % 60 == 0)
            if (engine::GameObject* player = rt.scene().findWithTag(game::tags::Player))
                engine::send(*player, game::msg::RecargarVida, 100);
        rt.frame(1.0f / 60);
    }
};

void Level2Busiest(benchmark::State& state) {
    auto nivel = std::make_unique<Nivel2Lleno>();
    int frames = 0;
    double maximo = 0;
    for (auto _ : state) {
        const auto antes = std::chrono::steady_clock::now();
        nivel->frame();
        const std::chrono::duration<double, std::milli> ms = std::chrono::steady_clock::now() - antes;
        if (ms.count() > maximo) maximo = ms.count();
        if (++frames == 600) {  // ten seconds of fight, then a fresh crowd
            state.PauseTiming();
            nivel = std::make_unique<Nivel2Lleno>();
            frames = 0;
            state.ResumeTiming();
        }
    }
    state.counters["max_ms"] = maximo;
    state.counters["time_scale"] = nivel->rt.time.timeScale;  // 1: the fight was still on
    state.counters["fighters"] = static_cast<double>(nivel->rt.scene().findAllWithTag(game::tags::Fighter).size());
    state.counters["peak_MB"] = picoMB();
}
BENCHMARK(Level2Busiest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
