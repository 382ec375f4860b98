// engine/ui/PointerRouter.h — turns mouse and finger presses into pointer callbacks on the
// components of the widget's object under them. Each pointer (the mouse, every finger) is
// followed on its own, so several fingers work at once. The topmost widget that takes
// pointers wins: the one drawn last, the last in hierarchy order (engine/ui/CanvasOrder.h).
//
// - enter/exit: when a pointer comes over or leaves a widget (a finger enters on press and
//   leaves on release);
// - down, then drag on every move while held, then up: all to the widget pressed, even when
//   the pointer has slid off it; click after up when the pointer is still over it.
//
// Nothing here reads the clock, so it all works at time scale 0.
#pragma once

#include "engine/core/GameObject.h"

#include <functional>
#include <map>

namespace engine {

class Scene;

/// One press, move or release of one pointer, as a recording keeps it.
struct PointerStroke {
    enum class Kind : char {
        Down = 'd',
        Move = 'm',
        Up = 'u'
    };
    Kind kind = Kind::Down;
    int pointer = 0;
    Vec2 at{0};  ///< canvas units
    bool operator==(const PointerStroke&) const = default;
};

class PointerRouter {
public:
    static constexpr int kMouse = -1;

    /// Hears every stroke before it is routed (a recording).
    void setTap(std::function<void(const PointerStroke&)> tap) { tap_ = std::move(tap); }
    bool hasTap() const { return static_cast<bool>(tap_); }
    /// Routes a stroke as down, move or up would.
    void apply(Scene& scene, const PointerStroke& stroke);

    void down(Scene& scene, int pointer, Vec2 canvasPoint);
    void move(Scene& scene, int pointer, Vec2 canvasPoint);
    void up(Scene& scene, int pointer, Vec2 canvasPoint);
    /// Forgets every pointer without telling anyone (a new scene).
    void reset() { pointers_.clear(); }

    /// The topmost widget object taking pointers at `canvasPoint`, or null.
    static GameObject* hit(Scene& scene, Vec2 canvasPoint);

private:
    struct Pointer {
        Ref<GameObject> over;
        Ref<GameObject> pressed;
    };
    void hover(Pointer& p, GameObject* now, const PointerEvent& e);

    std::map<int, Pointer> pointers_;
    std::function<void(const PointerStroke&)> tap_;
};

}  // namespace engine
