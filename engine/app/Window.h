// engine/app/Window.h — the windowed run: an SDL window with an OpenGL 3.3 core (or GLES 3.0)
// context and vsync, the sound device, and the frame loop that feeds events to the engine and
// draws each frame. Without a display, open() fails with a line that names the headless mode.
#pragma once

#include "engine/app/AppOptions.h"
#include "engine/core/Runtime.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class MixerOutput;
class PlaySession;
class Renderer;
class Runtime;

class Window {
public:
    Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool open(const AppOptions& options, std::string& error);
    // The frame loop in three pieces, so that the desktop's loop and a browser (which calls once
    // per animation frame) run the same code. start builds the runtime and loads the first scene
    // with `firstScene` (false: the run ends before it began); step is whatever the loop does
    // per drawn frame (false: the run is over: the window closed, the game quit, the options'
    // time is up); finish says how it went and gives the exit code. `hooks` are the game's; the
    // window adds its events and drawing. `session` supplies the
    // bot's or a replay's input and records what was played; it and the options must outlive
    // the loop.
    bool start(const AppOptions& options, PlaySession& session, RuntimeHooks hooks,
               const std::function<bool(Runtime&)>& firstScene);
    bool step();
    int finish();

private:
    struct Loop;
    void openSound();
    bool lastFrame() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<MixerOutput> mixer_;
    std::unique_ptr<Loop> loop_;  // what the frame loop keeps between frames
    bool sdlUp_ = false;
};

}  // namespace engine
