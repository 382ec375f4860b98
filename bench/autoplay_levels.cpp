// The bot playing each shipped level headless, one run per iteration, 1/60 s frames on one
// core: how many game seconds pass per wall-clock second (goal: 200 or more) and the peak
// memory of the process. A scene that is not shipped is left out.
//
//     build/default/bench/autoplay_levels --benchmark_counters_tabular=true
#include "bench/GameRuntime.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/PointerRouter.h"
#include "game/GameModule.h"
#include "game/autoplay/Autoplay.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>  // mkdtemp
#include <sys/resource.h>

#include <filesystem>
#include <string>

namespace {

constexpr long kMostFrames = 60L * 60 * 20;  // a bot that plays longer than 20 game minutes is stuck anyway

struct Result {
    double gameSeconds = 0;
    bool reached = false;
};

Result playOnce(const std::string& scene, const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    game::autoplay::Autoplay bot;
    engine::PointerRouter pointers;
    engine::RuntimeHooks hooks = bench_support::headlessHooks();
    hooks.pollEvents = [&](engine::Runtime& rt) { bot.drive(rt, pointers); };
    engine::Runtime rt(hooks);
    bench_support::prepareGame(rt);
    rt.dataFolder = data;
    rt.random.seed(7);
    if (!rt.loadSceneNow(scene)) return {};
    for (long f = 0; f < kMostFrames && !bot.outcome() && !rt.quitRequested(); ++f) rt.frame(1.0f / 60);
    return {rt.time.time, bot.outcome() == 0};
}

double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void AutoplayLevel(benchmark::State& state, std::string scene, std::filesystem::path data) {
    double game = 0;
    bool reached = true;
    for (auto _ : state) {
        const Result r = playOnce(scene, data);
        game += r.gameSeconds;
        reached = reached && r.reached;
    }
    state.counters["game_s_per_s"] = benchmark::Counter(game, benchmark::Counter::kIsRate);
    state.counters["game_s"] = benchmark::Counter(game, benchmark::Counter::kAvgIterations);
    state.counters["goal"] = reached ? 1 : 0;
    state.counters["peak_MB"] = peakMegabytes();
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = (std::filesystem::temp_directory_path() / "callejon-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    for (const char* scene : {"Calle", "Nivel01", "Nivel02", "Nivel03", "Nivel04", "Menu"}) {
        if (!std::filesystem::exists(std::filesystem::path(CALLEJON_SOURCE_ASSETS) / "scenes" / (std::string(scene) + ".json"))) continue;
        benchmark::RegisterBenchmark(("AutoplayLevel/" + std::string(scene)).c_str(), AutoplayLevel, std::string(scene),
                                     std::filesystem::path(folder) / scene)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(folder);
    return 0;
}
