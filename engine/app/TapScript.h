// engine/app/TapScript.h — plays the `--tap` presses of the command line: at its moment each
// one presses and releases the widget at the object's place on the canvas, as a finger would,
// so a run in a window or headless can go through menus on its own (screenshots, smoke runs).
#pragma once

#include "engine/app/AppOptions.h"
#include "engine/ui/PointerRouter.h"

#include <vector>

namespace engine {

class Runtime;
class Scene;

class TapScript {
public:
    explicit TapScript(std::vector<ScriptedTap> taps) : taps_(std::move(taps)) {}

    /// Plays every press whose moment has come by `seconds` since the start.
    void play(Runtime& rt, double seconds);
    /// At the end of a run that lasted `seconds`: says which presses found no widget or never
    /// came, and returns the exit code, 1 for such a press when `code` was 0.
    int report(double seconds, int code) const;
    /// The router the presses go through (a recording taps it).
    PointerRouter& pointers() { return router_; }

private:
    static constexpr int kFinger = 1000;  // away from real fingers and the mouse
    std::vector<ScriptedTap> taps_;
    std::size_t next_ = 0;
    int missed_ = 0;  // presses that found no widget
    PointerRouter router_;
};

}  // namespace engine
