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
    /// Runs until the window closes, the game quits or the options' time is up; `start` loads
    /// the first scene (false ends the run). Returns the exit code.
    /// `session` supplies the bot's or a replay's input and records what was played.
    int play(const AppOptions& options, PlaySession& session, RuntimeHooks hooks, const std::function<bool(Runtime&)>& start);

private:
    void openSound();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<MixerOutput> mixer_;
    bool sdlUp_ = false;
};

} // namespace engine
