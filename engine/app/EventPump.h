// engine/app/EventPump.h — SDL's events into the engine: keys and the gamepad onto the touch
// kit's names, the mouse and every finger onto the canvas's pointer router, focus and the
// app going to the background into Runtime::applicationPaused, and the window closing.
#pragma once

#include "engine/input/GamepadControls.h"
#include "engine/input/KeyboardControls.h"
#include "engine/ui/PointerRouter.h"

#include <SDL2/SDL.h>

#include <map>

namespace engine {

class Runtime;
class Scene;

class EventPump {
public:
    EventPump(Runtime& rt, SDL_Window* window);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Handles every pending event.
    void poll(Runtime& rt);
    bool closed() const { return closed_; }

private:
    void handle(Runtime& rt, const SDL_Event& e);
    void window(Runtime& rt, const SDL_WindowEvent& e);
    void finger(Runtime& rt, const SDL_TouchFingerEvent& e);
    void mouse(Runtime& rt, const SDL_Event& e);
    void pad(const SDL_Event& e);
    void pause(Runtime& rt, bool paused);
    void resizeCanvas();
    int fingerId(SDL_FingerID id);

    SDL_Window* window_;
    KeyboardControls keys_;
    GamepadControls pad_;
    PointerRouter pointers_;
    std::map<SDL_FingerID, int> fingers_;
    SDL_GameController* controller_ = nullptr;
    Scene* scene_ = nullptr;  // pointers are forgotten when the scene changes
    Vec2 stick_{0};
    bool paused_ = false;
    bool closed_ = false;
};

} // namespace engine
