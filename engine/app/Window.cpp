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
    const char* v = SDL_getenv("CALLEJON_WINDOW");
    int w = 0, h = 0;
    if (v && std::sscanf(v, "%dx%d", &w, &h) == 2 && w >= 160 && h >= 160 && w <= 8192 && h <= 8192) {
        width = w;
        height = h;
    }
}

} // namespace

Window::Window() = default;

Window::~Window() {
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
#if defined(__ANDROID__) || defined(__IPHONEOS__)
    const bool gles = true;  // phones have only OpenGL ES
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

int Window::play(const AppOptions& options, PlaySession& session, RuntimeHooks hooks, const std::function<bool(Runtime&)>& start) {
    std::unique_ptr<EventPump> events;
    hooks.pollEvents = [&](Runtime& rt) {
        events->poll(rt);
        session.poll(rt);
    };
    int width = 0, height = 0;
    hooks.render = [&](Runtime& rt) {
        SDL_GL_GetDrawableSize(window_, &width, &height);
        renderer_->draw(rt, width, height);
    };
    Runtime rt(hooks);
    rt.sound.install(mixer_.get());  // none: silent
    events = std::make_unique<EventPump>(rt, window_);
    if (!start(rt)) return 1;
    session.attach(*events);  // after the start: the recording is set up there

    const long frameLimit = options.frames ? *options.frames : -1;
    const double timeLimit = options.seconds ? *options.seconds : -1;
    const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    long steps = 0;  // logic frames so far; --seconds and --tap count these, as headless runs do
    long frames = 0;
    bool shot = false;
    TapScript taps(options.taps);
    session.attach(taps);
    const auto afterStep = [&] {
        session.afterFrame(rt);
        ++steps;
        taps.play(rt, static_cast<double>(steps) * FixedStep::kSeconds);
        return !session.finished() && !(timeLimit > 0 && steps * FixedStep::kSeconds >= timeLimit);
    };
    FrameTimes times;
    while (!rt.quitRequested() && !events->closed() && !session.finished()) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // The first drawn frame runs one logic frame, so nothing is drawn before the scene starts.
        const double real = frames == 0 ? FixedStep::kSeconds : static_cast<double>(now - last) * tick;
        last = now;
        if (session.replaying()) {
            // A recording holds its own frame times: one recorded frame per drawn frame.
            rt.frame(session.frameSeconds(static_cast<float>(real)));
            afterStep();
        } else {
            rt.advance(real, afterStep);
        }
        times.add(real);
        ++frames;
        // The bot's goal or the replay's end is a last frame too: the screenshot shows it.
        const bool lastFrame = (frameLimit > 0 && frames >= frameLimit) ||
                               (timeLimit > 0 && steps * FixedStep::kSeconds >= timeLimit) || session.finished();
        if (lastFrame && !options.screenshot.empty()) {
            std::string error;
            shot = renderer_->saveScreenshot(options.screenshot, width, height, error);
            if (shot) debugLog("screenshot " + options.screenshot);
            else std::cerr << "callejon: no screenshot: " << error << '\n';
            if (!shot) return 1;
        }
        SDL_GL_SwapWindow(window_);
        if (lastFrame) break;
    }
    if (options.fps) std::cerr << "callejon: frame times: " << times.summary() << '\n';
    const int code = session.finish(rt);
    if (!options.screenshot.empty() && !shot) {
        // Closed or quit before the last frame: the picture asked for was never taken.
        std::cerr << "callejon: no screenshot: the game ended before its last frame\n";
        return 1;
    }
    return taps.report(static_cast<double>(steps) * FixedStep::kSeconds, code);
}

} // namespace engine
