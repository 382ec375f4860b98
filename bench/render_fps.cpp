// Frames per second of the sandbox street `Calle` at each quality level, in a real 1280×720
// window with 50 extra figures on screen (ten rows of five, walking, punching and standing
// guard in front of the camera). A frame is the whole frame the player waits for: the game's
// frame (1/60 s, physics and fighters included), the renderer's draw and the buffer swap, with
// vsync off. BM_PassTimes draws the same frames waiting for each pass to end, and reports the
// milliseconds of each (gather, shadow, street, sky, effects, present, canvas). Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x720x24"` (Mesa's
// llvmpipe draws in software there) or with SDL_VIDEODRIVER=offscreen. With RENDER_FPS_SHOTS
// naming a folder, the last frame of each level is saved there as qualityN.png.
#include "bench/GameRuntime.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/render/Figure.h"
#include "engine/render/gl/Renderer.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameModule.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kFigures = 50;
constexpr int kWarmUp = 20;

struct Display {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::string error;

    Display() {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            error = std::string("no display (") + SDL_GetError() + "); run under xvfb-run";
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("render_fps", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
        if (window) context = SDL_GL_CreateContext(window);
        if (!context) {
            error = std::string("no OpenGL 3.3 context (") + SDL_GetError() + ")";
            return;
        }
        SDL_GL_SetSwapInterval(0);
        renderer = std::make_unique<engine::Renderer>();
        if (!renderer->init(false, error)) renderer.reset();
    }
    ~Display() {
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

Display& display() {
    static Display d;
    return d;
}

/// Fifty fighters' bodies in front of the camera, each posed by its own clock.
void addCrowd(engine::Scene& scene) {
    static const std::array<const char*, 5> states{"Caminar", "Correr", "Golpe1", "Idle", "Golpe3"};
    static const std::array<engine::Vec4, 5> shirts{{{0.75f, 0.22f, 0.17f, 1}, {0.2f, 0.45f, 0.8f, 1}, {0.2f, 0.6f, 0.3f, 1}, {0.8f, 0.7f, 0.2f, 1}, {0.5f, 0.3f, 0.7f, 1}}};
    for (int i = 0; i < kFigures; ++i) {
        engine::GameObject& o = scene.createObject("Figura" + std::to_string(i));
        o.transform().setPosition({-4.0f + 2.0f * static_cast<float>(i % 5), 0, 2.0f + 2.0f * static_cast<float>(i / 5)});
        o.transform().setRotation(engine::eulerDegrees(0, 180.0f + 25.0f * static_cast<float>(i % 3 - 1), 0));
        auto* f = o.addComponent<engine::Figure>();
        f->state = states[i % states.size()];
        f->top = shirts[(i / 5) % shirts.size()];
        f->cap = i % 2 == 0;
    }
}

void sandbox(benchmark::State& state, bool timePasses) {
    Display& d = display();
    if (!d.renderer) {
        state.SkipWithError(d.error.c_str());
        return;
    }
    d.renderer->timePasses(timePasses);
    const int quality = static_cast<int>(state.range(0));
    engine::RuntimeHooks hooks = bench_support::headlessHooks();
    hooks.render = [&](engine::Runtime& rt) { d.renderer->draw(rt, kWidth, kHeight); };
    engine::Runtime rt(hooks);
    bench_support::prepareGame(rt);
    rt.canvas.setScreen(kWidth, kHeight);
    rt.setQuality(quality);
    if (!rt.loadSceneNow("Calle")) {
        state.SkipWithError("the scene Calle could not be loaded");
        return;
    }
    addCrowd(rt.scene());
    auto frame = [&] {
        rt.frame(1.0f / 60);
        SDL_GL_SwapWindow(d.window);
        SDL_PumpEvents();
    };
    for (int i = 0; i < kWarmUp; ++i) frame();
    std::array<double, engine::kPassCount> passMs{};
    for (auto _ : state) {
        frame();
        for (int p = 0; p < engine::kPassCount; ++p) passMs[p] += d.renderer->stats().passMs[p];
    }
    if (timePasses) {
        for (int p = 0; p < engine::kPassCount; ++p)
            state.counters[engine::kPassNames[p]] = passMs[p] / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        d.renderer->timePasses(false);
        return;
    }
    if (const char* shots = std::getenv("RENDER_FPS_SHOTS")) {  // a folder: see what was measured
        rt.frame(1.0f / 60);
        std::string error;
        d.renderer->saveScreenshot(std::string(shots) + "/quality" + std::to_string(quality) + ".png", kWidth, kHeight, error);
        SDL_GL_SwapWindow(d.window);
    }
    const engine::RenderStats& s = d.renderer->stats();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["instances"] = s.instances;
    state.counters["drawCalls"] = s.drawCalls;
    state.counters["lamps"] = s.lights;
}
void BM_SandboxFrame(benchmark::State& state) { sandbox(state, false); }
void BM_PassTimes(benchmark::State& state) { sandbox(state, true); }

BENCHMARK(BM_SandboxFrame)->DenseRange(0, 5)->ArgName("quality")->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(3);
BENCHMARK(BM_PassTimes)->DenseRange(0, 5)->ArgName("quality")->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

}  // namespace

BENCHMARK_MAIN();
