// The shipped level scenes, headless, with every component and real Bullet physics.
//
// LevelLoad/N loads Nivel0N and runs its first frame (the creation steps: the data manager
// spawns the fighter, the chain shows its first text, the fighters find the player); the
// counter peak_MB is the process's peak resident memory so far.
//
// Nivel02BusiestFrame is one 1/60 s frame (logic + physics, one core) of level 2 at its
// busiest: the counter is brought to 9 and one placed fighter killed (wave 2 of five at point
// 1), then to 13 and one more killed (the boss at point 1), and the fighter is put at point 1,
// so five fighters and the boss close in on it while four placed fighters wander behind the
// first door. The fighter is healed every second of play so the fight goes on.
#include "engine/core/DataFolder.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Send.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameModule.h"
#include "game/contract/Names.h"
#include "game/levels/Nivel02.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60;

engine::RuntimeHooks hooks() {
    engine::RuntimeHooks h;
    h.makePhysics = engine::makePhysics;
    h.populateScene = engine::populateSceneByName;
    return h;
}

// Saves go to a folder of the bench's own, never the player's data folder.
void prepare() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::Assets::instance().setRoot(CALLEJON_SOURCE_ASSETS);
    game::registerAll();
    std::string pattern = (std::filesystem::temp_directory_path() / "callejon-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    engine::setDataFolder(pattern);
}

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // kB
    return 0;
}

void LevelLoad(benchmark::State& state) {
    prepare();
    engine::Runtime rt(hooks());
    const std::string name = "Nivel0" + std::to_string(state.range(0));
    for (auto _ : state) {
        if (!rt.loadSceneNow(name)) {
            state.SkipWithError(("could not load " + name).c_str());
            break;
        }
        rt.frame(kFrame);
    }
    state.counters["peak_MB"] = peakResidentMegabytes();
}
BENCHMARK(LevelLoad)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

// One placed fighter (the first found) dies; its report arrives 1.5 s later.
void killOnePlaced(engine::Runtime& rt) {
    engine::GameObject* f = rt.scene().find("Estibador01");
    for (int i = 2; !f && i <= 6; ++i) f = rt.scene().find("Estibador0" + std::to_string(i));
    if (f) engine::send(*f, game::msg::Dano2, 100000);
    rt.run(120, kFrame);
}

void Nivel02BusiestFrame(benchmark::State& state) {
    prepare();
    engine::Runtime rt(hooks());
    if (!rt.loadSceneNow("Nivel02")) {
        state.SkipWithError("could not load Nivel02");
        return;
    }
    rt.run(30, kFrame);
    auto* chain = rt.scene().find(game::objects::AdministradorDelNivel)->getComponent<game::Nivel02>();
    chain->mision = 9;
    killOnePlaced(rt);
    chain->mision = 13;
    killOnePlaced(rt);
    engine::GameObject* player = rt.scene().findWithTag(game::tags::Player);
    if (!player || chain->SpanwPoints.size() < 2 || !chain->SpanwPoints[1]) {
        state.SkipWithError("level 2 lacks its fighter or its spawn point 1");
        return;
    }
    player->transform().setPosition(chain->SpanwPoints[1]->position() + engine::Vec3(0, 0, -3));
    rt.run(60, kFrame);
    int frames = 0;
    for (auto _ : state) {
        rt.frame(kFrame);
        if (++frames % 60 == 0)
            if (engine::GameObject* p = rt.scene().findWithTag(game::tags::Player)) engine::send(*p, game::msg::RecargarVida, 100);
    }
    state.counters["fighters"] = static_cast<double>(rt.scene().findAllWithTag(game::tags::Fighter).size());
}
BENCHMARK(Nivel02BusiestFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
