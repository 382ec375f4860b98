#include "engine/app/Window.h"

#include "engine/app/EventPump.h"
#include "engine/app/FrameTimes.h"
#include "engine/app/PlaySession.h"
#include "engine/app/TapScript.h"
#include "engine/app/SoundProbe.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/FixedStep.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/gl/Renderer.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <iostream>

namespace engine {
namespace {

// CALLEJON_WINDOW=720x1280 opens the window in another shape (a phone held upright), for
// trying the layout and for screenshots; anything unreadable keeps 1280x720.
void startSize(int& width, int& height) {
    // Sizes are parsed into locals and copied only when both lie within 160 to 8192, so a
    // half-read value such as 720x leaves the caller's defaults whole.
    const char* v = SDL_getenv("CALLEJON_WINDOW");
    int w = 0, h = 0;
    if (v && std::sscanf(v, "%dx%d", &w, &h) == 2 && w >= 160 && h >= 160 && w <= 8192 && h <= 8192) {
        width = w;
        height = h;
    }
}

}  // namespace

Window::Window() = default;

Window::~Window() {
    loop_.reset();  // the runtime goes before the renderer and the sound it uses
    mixer_.reset();
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlUp_) SDL_Quit();
}

bool Window::open(const AppOptions& options, std::string& error) {
    // Touches arrive as fingers only; the mouse is a pointer of its own.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display to open a window on (") + SDL_GetError() +
                "); run `callejon --headless` for the headless mode: no window, no sound";
        return false;
    }
    sdlUp_ = true;
    // SDL falls back to its off-screen driver when there is no display; only take it when asked
    // for (SDL_VIDEODRIVER=offscreen renders tests without an X server).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display to open a window on; run `callejon --headless` for the headless mode: no window, no sound";
        return false;
    }
#if defined(__ANDROID__) || defined(__IPHONEOS__) || defined(__EMSCRIPTEN__)
    const bool gles = true;  // phones have only OpenGL ES; browsers WebGL 2, which is ES 3.0
    (void)options;
#else
    const bool gles = options.gles;
#endif
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    int width = 1280, height = 720;
    startSize(width, height);
    window_ = SDL_CreateWindow("Callejón", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        error = std::string("no window could be opened (") + SDL_GetError() +
                "); run `callejon --headless` for the headless mode: no window, no sound";
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("no OpenGL ") + (gles ? "ES 3.0" : "3.3 core") + " context (" + SDL_GetError() +
                "); run `callejon --headless` for the headless mode";
        return false;
    }
    // Paced by the display: adaptive where the driver has it (a late frame shows at once rather
    // than waiting a whole refresh), else plain vsync; the loop itself never waits or spins.
    if (SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0)
        debugLog(std::string("video: no vsync (") + SDL_GetError() + "); frames are drawn as fast as they come");
    debugLog("video: " + driver);
    renderer_ = std::make_unique<Renderer>();
    if (!renderer_->init(gles, error)) return false;
    openSound();
    return true;
}

void Window::openSound() {
    std::string error;
    if (!soundDeviceMayExist(error)) {
        warningLog("no sound device (" + error + "); the game plays silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        mixer_ = std::make_unique<MixerOutput>();
        if (mixer_->open(error)) return;
        mixer_.reset();
    } else {
        error = SDL_GetError();
    }
    warningLog("no sound device (" + error + "); the game plays silent");
}

struct Window::Loop {
    Loop(const AppOptions& o, PlaySession& s) : options(o), session(s), taps(o.taps) {}

    /// After each logic frame; false ends this drawn frame's logic (the bot is done, time is up).
    bool afterStep() {
        session.afterFrame(*rt);
        ++steps;
        return !session.finished() && !(timeLimit() > 0 && steps * FixedStep::kSeconds >= timeLimit());
    }
    double timeLimit() const { return options.seconds ? *options.seconds : -1; }

    const AppOptions& options;
    PlaySession& session;
    std::unique_ptr<EventPump> events;
    std::unique_ptr<Runtime> rt;
    TapScript taps;
    FrameTimes times;
    int width = 0, height = 0;
    double tick = 0;
    Uint64 last = 0;
    long steps = 0;  // logic frames so far; --seconds and --tap count these, as headless runs do
    long frames = 0;
    bool shot = false;
    int code = 0;  // set when a step ends the run on its own account
};

bool Window::start(const AppOptions& options, PlaySession& session, RuntimeHooks hooks,
                   const std::function<bool(Runtime&)>& firstScene) {
    loop_ = std::make_unique<Loop>(options, session);
    Loop& l = *loop_;
    // Scripted taps arrive with the frame's other input, after a changed-to scene's creation steps.
    hooks.pollEvents = [&l](Runtime& rt) {
        l.events->poll(rt);
        l.taps.play(rt, static_cast<double>(l.steps) * FixedStep::kSeconds);
        l.session.poll(rt);
    };
    hooks.render = [this, &l](Runtime& rt) {
        SDL_GL_GetDrawableSize(window_, &l.width, &l.height);
        renderer_->draw(rt, l.width, l.height);
    };
    l.rt = std::make_unique<Runtime>(hooks);
    Runtime& rt = *l.rt;
    rt.sound.install(mixer_.get());  // none: silent
    l.events = std::make_unique<EventPump>(rt, window_);
    if (!firstScene(rt)) return false;
    session.attach(*l.events);  // after the start: the recording is set up there
    session.attach(l.taps);
    l.tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    l.last = SDL_GetPerformanceCounter();
    return true;
}

bool Window::lastFrame() const {
    const Loop& l = *loop_;
    const long frameLimit = l.options.frames ? *l.options.frames : -1;
    return (frameLimit > 0 && l.frames >= frameLimit) ||
           (l.timeLimit() > 0 && l.steps * FixedStep::kSeconds >= l.timeLimit()) || l.session.finished();
}

bool Window::step() {
    Loop& l = *loop_;
    Runtime& rt = *l.rt;
    if (rt.quitRequested() || l.events->closed() || l.session.finished()) return false;
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first drawn frame runs one logic frame, so nothing is drawn before the scene starts.
    const double real = l.frames == 0 ? FixedStep::kSeconds : static_cast<double>(now - l.last) * l.tick;
    l.last = now;
    if (l.session.replaying()) {
        // A recording holds its own frame times: one recorded frame per drawn frame.
        rt.frame(l.session.frameSeconds(static_cast<float>(real)));
        l.afterStep();
    } else {
        rt.advance(real, [&l] { return l.afterStep(); });
    }
    l.times.add(real);
    ++l.frames;
    // The bot's goal or the replay's end is a last frame too: the screenshot shows it.
    const bool last = lastFrame();
    if (last && !l.options.screenshot.empty()) {
        std::string error;
        l.shot = renderer_->saveScreenshot(l.options.screenshot, l.width, l.height, error);
        if (l.shot) debugLog("screenshot " + l.options.screenshot);
        else std::cerr << "callejon: no screenshot: " << error << '\n';
        if (!l.shot) {
            l.code = 1;
            return false;
        }
    }
    SDL_GL_SwapWindow(window_);
    return !last;
}

int Window::finish() {
    Loop& l = *loop_;
    if (l.code != 0) return l.code;  // the screenshot failed: said already
    if (l.options.fps) std::cerr << "callejon: frame times: " << l.times.summary() << '\n';
    const int code = l.session.finish(*l.rt);
    if (!l.options.screenshot.empty() && !l.shot) {
        // Closed or quit before the last frame: the picture asked for was never taken.
        std::cerr << "callejon: no screenshot: the game ended before its last frame\n";
        return 1;
    }
    return l.taps.report(static_cast<double>(l.steps) * FixedStep::kSeconds, code);
}

}  // namespace engine
