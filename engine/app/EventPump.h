// engine/app/EventPump.h — SDL's events into the engine: keys and the gamepad onto the touch
// kit's names, the mouse and every finger onto the canvas's pointer router, focus and the
// app going to the background into Runtime::applicationPaused, and the window closing.
#pragma once

#include "engine/input/GamepadControls.h"
#include "engine/input/KeyboardControls.h"
#include "engine/ui/PointerRouter.h"

#include <SDL2/SDL.h>

#include <functional>
#include <map>

namespace engine {

class Canvas;
class Runtime;
class Scene;

class EventPump {
public:
    /// `window` may be null (no window: the canvas keeps its size).
    EventPump(Runtime& rt, SDL_Window* window);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    /// Handles every pending event.
    void poll(Runtime& rt);
    /// Handles one event (poll's step; tests hand events in directly).
    void handle(Runtime& rt, const SDL_Event& e);
    bool closed() const { return closed_; }
    /// The pointer router the mouse and fingers drive (a recording taps it).
    PointerRouter& pointers() { return pointers_; }
    /// While muted, keys, pointers and pads reach nothing (a replay brings its own input);
    /// closing the window and focus changes still count.
    void setInputMuted(bool muted) { muted_ = muted; }
    /// Hears every pause change handed to the game (a recording keeps them). While muted the
    /// game is not told: the replay brings the recorded changes instead.
    void setPauseTap(std::function<void(bool)> tap) { pauseTap_ = std::move(tap); }

private:
    void window(Runtime& rt, const SDL_WindowEvent& e);
    void input(Runtime& rt, const SDL_Event& e);
    void finger(Runtime& rt, const SDL_TouchFingerEvent& e);
    void mouse(Runtime& rt, const SDL_Event& e);
    void pad(Runtime& rt, const SDL_Event& e);
    void updatePause(Runtime& rt);
    void resizeCanvas(Canvas& canvas);
    float windowUnitsPerInch() const;
    int fingerId(SDL_FingerID id);

    SDL_Window* window_;
    KeyboardControls keys_;
    GamepadControls pad_;
    PointerRouter pointers_;
    std::map<SDL_FingerID, int> fingers_;
    SDL_GameController* controller_ = nullptr;
    Scene* scene_ = nullptr;  // pointers are forgotten when the scene changes
    Vec2 stick_{0};
    // The game counts as paused while either holds; components hear each change once.
    bool unfocused_ = false;
    bool background_ = false;
    bool paused_ = false;
    bool closed_ = false;
    bool muted_ = false;
    std::function<void(bool)> pauseTap_;
};

}  // namespace engine
