#include "engine/app/Application.h"

#include "engine/app/AppDataFolder.h"
#include "engine/app/AssetPath.h"
#include "engine/app/TapScript.h"
#include "engine/app/Window.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>
#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace engine {
namespace fs = std::filesystem;

namespace {

void say(const std::string& line) { std::cerr << "callejon: " << line << '\n'; }

constexpr const char* kNoDisplay =
    "no display to open a window on; run `callejon --headless` for the headless mode: no window, no sound";

[[maybe_unused]] bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// With no display at all SDL still probes Wayland, whose library prints a line of its own;
// say our one line before SDL gets the chance. A console user picks SDL_VIDEODRIVER.
bool noDisplayAtAll() {
#if defined(__linux__) && !defined(__ANDROID__)
    return !envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !envSet("SDL_VIDEODRIVER");
#else
    return false;
#endif
}

// An X display and no Wayland one: go straight to X11, or a dead X display would have SDL
// probe Wayland next and its library print a line of its own.
void preferX11WithoutWayland() {
#if defined(__linux__) && !defined(__ANDROID__)
    if (envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !envSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
}

} // namespace

Application::Application(AppOptions options, std::vector<fs::path> fallbacks)
    : options_(std::move(options)), fallbacks_(std::move(fallbacks)) {}

int Application::run() {
    if (options_.help) {
        std::cout << AppOptions::usage() << '\n';
        return 0;
    }
    if (!prepare()) return 1;
    if (options_.checkScenes) return checkScenes();
    return options_.headless ? runHeadless() : runWindowed();
}

bool Application::prepare() {
    const fs::path assets = findAssets(executableDir(), fallbacks_);
    if (assets.empty()) {
        say("cannot find the assets folder; set CALLEJON_ASSETS to the folder that holds scenes/");
        return false;
    }
    Assets::instance().setRoot(assets);
    const fs::path data = chooseDataFolder(options_);
    std::error_code ec;
    fs::create_directories(data, ec);
    if (!fs::is_directory(data, ec)) {
        say("the data folder " + data.string() + " cannot be made");
        return false;
    }
    setDataFolder(data);
    return true;
}

int Application::checkScenes() {
    RuntimeHooks hooks;
    hooks.makePhysics = makePhysics;
    Runtime rt(hooks);
    std::string error;
    if (!checkAllScenes(rt, error)) {
        std::cerr << error << '\n';
        return 1;
    }
    say("every scene and template loads");
    return 0;
}

std::string Application::startScene() const {
    if (!options_.scene.empty()) return options_.scene;
    // The start setting: assets/settings.json {"startScene": "..."}; the sandbox street if absent.
    std::ifstream in(Assets::instance().resolve("settings.json"));
    if (in) {
        try {
            const auto s = nlohmann::json::parse(in);
            if (s.contains("startScene") && s["startScene"].is_string()) return s["startScene"].get<std::string>();
        } catch (const nlohmann::json::exception& e) {
            say(std::string("settings.json is not valid JSON (") + e.what() + "); starting at Calle");
        }
    }
    return "Calle";
}

void Application::applyStartOptions(Runtime& rt) const {
    if (options_.quality) rt.setQuality(*options_.quality);
}

bool Application::loadFirstScene(Runtime& rt) const {
    const std::string name = startScene();
    if (rt.loadSceneNow(name)) return true;
    say("the scene '" + name + "' could not be loaded (see the line above)");
    return false;
}

int Application::runHeadless() {
    if (!options_.screenshot.empty()) say("--screenshot is ignored in the headless mode: nothing is drawn");
    RuntimeHooks hooks;
    hooks.makePhysics = makePhysics;
    hooks.populateScene = populateSceneByName;
    Runtime rt(hooks);
    applyStartOptions(rt);
    if (!loadFirstScene(rt)) return 1;
    constexpr float kFrame = 1.0f / 60;
    long limit = -1;
    if (options_.frames) limit = *options_.frames;
    else if (options_.seconds) limit = std::lround(*options_.seconds * 60);
    long done = 0;
    TapScript taps(options_.taps);
    for (; (limit < 0 || done < limit) && !rt.quitRequested(); ++done) {
        rt.frame(kFrame);
        taps.play(rt, static_cast<double>(done + 1) * kFrame);
    }
    say("headless: " + std::to_string(done) + " frames of " + rt.scene().name());
    return 0;
}

int Application::runWindowed() {
    if (noDisplayAtAll()) {
        say(kNoDisplay);
        return 2;
    }
    preferX11WithoutWayland();
    Window window;
    std::string error;
    if (!window.open(options_, error)) {
        say(error);
        return 2;
    }
    return window.play(options_, [&](Runtime& rt) {
        applyStartOptions(rt);
        return loadFirstScene(rt);
    });
}

} // namespace engine
