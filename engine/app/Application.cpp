#include "engine/app/Application.h"

#include "engine/app/AppDataFolder.h"
#include "engine/app/AssetPath.h"
#include "engine/app/BrowserPage.h"
#include "engine/app/OverlayMarks.h"
#include "engine/app/PlaySession.h"
#include "engine/app/StartSettings.h"
#include "engine/app/TapScript.h"
#include "engine/app/Window.h"
#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Font.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneCheck.h"

#include <SDL2/SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace engine {
namespace fs = std::filesystem;

namespace {

void say(const std::string& line) { std::cerr << "callejon: " << printable(line) << '\n'; }

constexpr const char* kNoDisplay =
    "no display to open a window on; run `callejon --headless` for the headless mode: no window, no sound";

// A variable that is set but empty counts as not set. Outside desktop Linux the callers' bodies
// are compiled out, hence maybe_unused.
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
    // SDL reads this hint when it starts video, so it must be set before the window is opened. A
    // driver named in SDL_VIDEODRIVER is left alone.
    if (envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !envSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
}

std::string commandLineSceneProblem(Runtime& rt, const std::string& name) {
    if (!isSceneName(name)) return "--scene " + excerpt(name) + ": scenes are named without folders or leading dots";
    std::error_code ec;
    if (fs::is_regular_file(rt.assets.resolve("scenes/" + name + ".json"), ec)) return {};
    return "--scene " + excerpt(name) + ": there is no file scenes/" + excerpt(name) + ".json";
}

}  // namespace

Application::Application(AppOptions options, std::vector<fs::path> fallbacks, GameSetUp game, PlayHooks play)
    : options_(std::move(options)), fallbacks_(std::move(fallbacks)), game_(std::move(game)), play_(std::move(play)) {}

int Application::run() {
    if (options_.help) {
        std::cout << AppOptions::usage() << "\n\n"
                  << AppOptions::helpText() << '\n';
        return 0;
    }
    if (const auto level = parseLogLevel(options_.log)) setLogLevel(*level);
    for (const std::string& note : options_.notes) say(note);
    if (!prepare()) return 1;
    if (options_.checkScenes) return checkScenes();
    return options_.headless ? runHeadless() : runWindowed();
}

bool Application::prepare() {
    std::string why;
    const fs::path assets = findAssets(executableDir(), fallbacks_, &why);
    if (assets.empty()) {
        say(why.empty() ? "cannot find the assets folder; set CALLEJON_ASSETS to the folder that holds scenes/" : why);
        return false;
    }
    assets_ = assets;
    const fs::path data = chooseDataFolder(options_);
    std::error_code ec;
    fs::create_directories(data, ec);
    if (!fs::is_directory(data, ec)) {
        say("the data folder " + data.string() + " cannot be made");
        return false;
    }
    data_ = data;
    if (!options_.checkScenes) claimDataFolder();
    return true;
}

void Application::claimDataFolder() {
    std::string error;
    switch (dataLock_.claim(data_, error)) {
    case FolderLock::Outcome::Held:
        for (const fs::path& leftover : removeLeftoverTemporaries(data_))
            debugLog("removed " + leftover.string() + ", left by a save that was cut short");
        break;
    case FolderLock::Outcome::HeldByAnother: say(error + "; this run saves nothing"); break;
    case FolderLock::Outcome::Unavailable: debugLog(error); break;  // its saves will say why they fail
    }
}

RuntimeHooks Application::hooks() const { return game_.hooks ? game_.hooks() : RuntimeHooks{}; }

void Application::setUp(Runtime& rt) const {
    if (game_.prepare) game_.prepare(rt, assets_);
    else rt.assets.setRoot(assets_);
    rt.dataFolder = data_;
    rt.lastGoodFolder = data_ / "last-good";
    rt.savesRefused = dataLock_.claimedByAnother();
}

int Application::checkScenes() {
    Runtime rt(hooks());
    setUp(rt);
    std::vector<std::string> problems;
    std::string start, error;
    if (!readStartScene(rt.assets.resolve("settings.json"), start, error)) {
        problems.push_back(error);
        start.clear();
    }
    std::vector<std::string> required;
    if (!options_.scene.empty()) {
        // The scene asked for on the command line is checked as such, not as settings.json's.
        if (std::string problem = commandLineSceneProblem(rt, options_.scene); !problem.empty()) problems.push_back(problem);
    } else if (!start.empty()) {
        required.push_back(start);
    }
    SceneCheckReport report = checkScenesAndTemplates(rt, required);
    for (std::string& p : report.problems) problems.push_back(std::move(p));
    for (const std::string& note : report.notes) std::cout << "callejon: note: " << note << '\n';
    if (!QualityTable().read(rt.assets.resolve("quality.json"), error)) problems.push_back(error);
    // A window without its font shows no text at all (it plays on, and says so in one line).
    if (Font font; !font.load(rt.assets.resolve(Font::kShippedFile), error)) problems.push_back(error);
    for (const std::string& p : problems) std::cerr << printable(p) << '\n';
    if (!problems.empty()) {
        say(std::to_string(problems.size()) + (problems.size() == 1 ? " problem" : " problems") + " in the scenes and assets");
        return 1;
    }
    say(report.notes.empty() ? "every scene and template loads, and every scene they name exists"
                             : "every scene and template loads, and every scene they name exists or is still to come");
    return 0;
}

bool Application::startScene(const PlaySession& session, std::string& name) const {
    // A replay's scene wins before settings.json is read, so a replay depends neither on that file
    // nor on --scene.
    if (std::string replayed = session.sceneOverride(); !replayed.empty()) {
        name = replayed;
        return true;
    }
    std::string error;
    // The file is read even when --scene will replace its answer, so settings that cannot be read
    // stop the run in both cases.
    if (!readStartScene(assets_ / "settings.json", name, error)) {
        say(error);
        return false;
    }
    if (!options_.scene.empty()) name = options_.scene;
    return true;
}

void Application::applyStartOptions(Runtime& rt) const {
    if (options_.quality) rt.pinQuality(*options_.quality);
    registerOverlayMarks(rt.overlay);
    rt.overlay.shown = options_.overlay;
}

bool Application::loadFirstScene(Runtime& rt, PlaySession& session) const {
    std::string name;
    if (!startScene(session, name)) return false;
    // Seeded before the scene is built, so its creation steps draw from the seeded source.
    session.begin(rt, name);
    // Why it failed goes into the one line said here, whatever the log shows.
    LogCapture why(LogCapture::Sees::Takes);
    if (rt.loadSceneNow(name)) {
        why.release();
        return true;
    }
    std::string reason;
    for (const std::string& line : why.lines()) reason += (reason.empty() ? "" : "; ") + line;
    say("the scene '" + excerpt(name, 80) + "' could not be loaded" + (reason.empty() ? "" : ": " + reason));
    return false;
}

namespace {

// The one kind of object a signal handler can portably write; volatile makes the loop read it
// afresh before each frame.
volatile std::sig_atomic_t interrupted = 0;

void noteInterrupt(int) { interrupted = 1; }

}  // namespace

int Application::runHeadless() {
    if (!options_.screenshot.empty()) say("--screenshot is ignored in the headless mode: nothing is drawn");
    if (options_.fps) say("--fps is ignored in the headless mode: its frames are fixed 1/60 s ones");
    RuntimeHooks hooks = this->hooks();
    PlaySession session(options_, play_);
    std::string error;
    if (!session.open(error)) {
        say(error);
        return 1;
    }
    constexpr float kFrame = 1.0f / 60;
    long done = 0;
    TapScript taps(options_.taps);
    // Taps are input like any other: they reach the scene in the frame's input phase, after
    // the creation steps of a scene loaded at the end of the frame before.
    hooks.pollEvents = [&](Runtime& r) {
        taps.play(r, static_cast<double>(done) * kFrame);
        session.poll(r);
    };
    Runtime rt(hooks);
    setUp(rt);
    applyStartOptions(rt);
    if (!loadFirstScene(rt, session)) return 1;
    long limit = -1;  // whichever of --frames and --seconds comes first
    if (options_.seconds) limit = std::max(1L, std::lround(*options_.seconds * 60));
    if (options_.frames) limit = limit < 0 ? *options_.frames : std::min(limit, *options_.frames);
    if (limit < 0 && !session.endsOnItsOwn()) say("headless without --seconds or --frames: running until interrupted (Ctrl+C)");
    // An interrupt ends the run between frames, so the last line still says how far it got.
    interrupted = 0;
    const auto oldInt = std::signal(SIGINT, noteInterrupt);
    const auto oldTerm = std::signal(SIGTERM, noteInterrupt);
    session.attach(taps);
    for (; (limit < 0 || done < limit) && !rt.quitRequested() && !interrupted && !session.finished(); ++done) {
        rt.frame(session.frameSeconds(kFrame));
        session.afterFrame(rt);
    }
    std::signal(SIGINT, oldInt);
    std::signal(SIGTERM, oldTerm);
    say("headless: " + std::to_string(done) + " frames of " + rt.scene().name() + (interrupted ? ", interrupted" : ""));
    const int code = session.finish(rt);
    return taps.report(static_cast<double>(done) * kFrame, code);
}

namespace {

// Everything the windowed frame loop uses, in one object off the stack: a browser runs the
// loop after the function that started it has unwound.
struct WindowedRun {
    WindowedRun(const AppOptions& options, const PlayHooks& play) : session(options, play) {}
    PlaySession session;
    Window window;
};

#ifdef __EMSCRIPTEN__
void browserFrame(void* arg) {
    auto* run = static_cast<WindowedRun*>(arg);
    if (run->window.step()) {
        browserFrameDrawn();
        return;
    }
    emscripten_cancel_main_loop();
    disconnectBrowserPage();
    const int code = run->window.finish();
    say("the game ended (exit code " + std::to_string(code) + ")");
    delete run;
}
#endif

}  // namespace

int Application::runWindowed() {
    if (noDisplayAtAll()) {
        say(kNoDisplay);
        return 2;
    }
    // The window draws by the quality table: a broken one is an error, as in the scene check.
    if (std::string why; !QualityTable().read(assets_ / "quality.json", why)) {
        say(why);
        return 1;
    }
    preferX11WithoutWayland();
    auto run = std::make_unique<WindowedRun>(options_, play_);
    std::string error;
    if (!run->session.open(error)) {
        say(error);
        return 1;
    }
    if (!run->window.open(options_, error)) {
        say(error);
        return 2;
    }
    const bool started = run->window.start(options_, run->session, hooks(), [this, &run](Runtime& rt) {
        setUp(rt);
        applyStartOptions(rt);
        connectBrowserPage(rt);
        return loadFirstScene(rt, run->session);
    });
    if (!started) return 1;
#ifdef __EMSCRIPTEN__
    // One step per animation frame, paced by the browser; this call does not come back.
    emscripten_set_main_loop_arg(browserFrame, run.release(), 0, 1);
    return 0;
#else
    while (run->window.step()) {
    }
    return run->window.finish();
#endif
}

}  // namespace engine
