// One frame of N street fighters chasing the player down a flat street: the real templates
// (body, capsule, sensing sphere, eyes ray, animator, IA_Peleador) and the real player's
// fighter standing at the street's start. The fighters stand four abreast, a row every 2.5 m,
// and from the first frame on each one's marker is kept on the player, as its detector does
// once it is near, so every fighter turns and walks. Frames are 1/60 s, so five in six of them
// take one 0.02 s physics step. Each benchmark runs 240 frames (4 s of chase) on a fresh street.
//
// FightersChase/whole/N is the frame as the game runs it. The two others take one part away
// after the warm-up, to show what it costs: without_sensing removes every fighter's sensing
// sphere (its trigger pairs with the other fighters, the ground and the other spheres), blind
// clears every fighter's eyes (no eyes ray). on_plane is the whole frame on a street whose
// ground is a plane instead of a box: what the levels would gain from one (their recordings
// would change, so they keep their boxes).
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "bench/GameRuntime.h"
#include "game/GameModule.h"
#include "game/opponents/IA_Peleador.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec3;

constexpr int kWarmUp = 30;
constexpr int kFrames = 240;

enum class Parte {
    Todo,
    SinSensores,
    Ciegos,
    EnPlano
};

struct Calle {
    engine::Runtime rt;
    engine::Transform* jugador = nullptr;
    std::vector<game::IA_Peleador*> peleadores;

    Calle(int n, Parte parte) : rt(bench_support::headlessHooks()) {
        bench_support::prepareGame(rt);
        engine::Scene& s = rt.scene();
        engine::GameObject& suelo = s.createObject("Suelo");
        if (parte == Parte::EnPlano) {
            suelo.addComponent<engine::PlaneCollider>();
        } else {
            suelo.transform().setPosition({0, -0.5f, 300});
            suelo.addComponent<engine::BoxCollider>()->size = {20, 1, 800};
        }
        jugador = &engine::instantiate(s, *bench_support::loadTemplate(rt, "templates/Jugador01.json"), {0, 0, 0},
                                       engine::eulerDegrees(0, 0, 0))
                       .transform();
        for (int i = 0; i < n; ++i) {
            const std::string path = "templates/Peleador0" + std::to_string(1 + i % 5) + ".json";
            const Vec3 at{-3.75f + 2.5f * static_cast<float>(i % 4), 0, 4 + 2.5f * static_cast<float>(i / 4)};
            engine::GameObject& o = engine::instantiate(s, *bench_support::loadTemplate(rt, path), at, engine::eulerDegrees(0, 180, 0));
            peleadores.push_back(o.getComponent<game::IA_Peleador>());
        }
    }
    void quitar(Parte parte) {
        for (game::IA_Peleador* p : peleadores) {
            if (parte == Parte::Ciegos) p->camera = nullptr;
            if (parte == Parte::SinSensores)
                if (engine::Transform* d = p->transform().find("Detector")) rt.scene().destroy(d->gameObject());
        }
    }
    void frame() {
        const Vec3 at = jugador->position();
        for (game::IA_Peleador* p : peleadores)
            if (engine::Transform* t = p->Target.get()) t->setPosition(at);
        rt.frame(1.0f / 60);
    }
};

void FightersChase(benchmark::State& state, Parte parte) {
    const int n = static_cast<int>(state.range(0));
    std::unique_ptr<Calle> calle;
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % kFrames == 0) {
            state.PauseTiming();
            calle.reset();
            calle = std::make_unique<Calle>(n, parte);
            for (int i = 0; i < kWarmUp; ++i) calle->frame();
            calle->quitar(parte);
            calle->frame();  // the removals take effect at the end of this frame
            state.ResumeTiming();
        }
        calle->frame();
    }
    state.counters["fighters"] = n;
}
BENCHMARK_CAPTURE(FightersChase, whole, Parte::Todo)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FightersChase, without_sensing, Parte::SinSensores)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FightersChase, blind, Parte::Ciegos)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FightersChase, on_plane, Parte::EnPlano)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
