/*
 * Routes each pointer's strokes to the object under it, or to the one it pressed. Every stroke
 * goes to the tap first, then hit() searches the canvas order backwards and deliver() calls the
 * components. Each pointer's hovered and pressed objects are kept in `pointers_` between strokes,
 * so a release can be matched with its press.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Scene.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine {
namespace {

using Callback = void (Component::*)(const PointerEvent&);

// Snapshot first: a handler may add components to the object.
void deliver(GameObject* o, Callback callback, const PointerEvent& e) {
    if (!o || o->destroyed() || !o->activeInHierarchy()) return;
    std::vector<Ref<Component>> targets;
    for (auto& c : o->components()) targets.emplace_back(c.get());
    // Each reference is looked up again just before its call, since an earlier handler may have
    // destroyed that component.
    for (auto& r : targets)
        if (Component* c = r.get(); c && !c->destroyed()) (c->*callback)(e);
}

}  // namespace

GameObject* PointerRouter::hit(Scene& scene, Vec2 p) {
    const std::vector<GameObject*> order = canvasOrder(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject& o = **it;
        for (auto& c : o.components()) {
            auto* w = dynamic_cast<Widget*>(c.get());
            if (w && !w->destroyed() && w->receivesPointer() && w->hitTest(p)) return &o;
        }
    }
    return nullptr;
}

void PointerRouter::hover(Pointer& p, GameObject* now, const PointerEvent& e) {
    if (p.over.get() == now) return;
    GameObject* before = p.over.get();
    // The new object is recorded before the callbacks run, and exit is told before enter.
    p.over.reset(now);
    deliver(before, &Component::onPointerExit, e);
    deliver(now, &Component::onPointerEnter, e);
}

void PointerRouter::apply(Scene& scene, const PointerStroke& s) {
    switch (s.kind) {
    case PointerStroke::Kind::Down: down(scene, s.pointer, s.at); break;
    case PointerStroke::Kind::Move: move(scene, s.pointer, s.at); break;
    case PointerStroke::Kind::Up: up(scene, s.pointer, s.at); break;
    }
}

void PointerRouter::down(Scene& scene, int pointer, Vec2 at) {
    if (tap_) tap_({PointerStroke::Kind::Down, pointer, at});
    const PointerEvent e{at, pointer};
    Pointer& p = pointers_[pointer];
    GameObject* target = hit(scene, at);
    // Hovering comes before the press, so a finger's target hears enter and then down.
    hover(p, target, e);
    p.pressed.reset(target);
    deliver(target, &Component::onPointerDown, e);
}

void PointerRouter::move(Scene& scene, int pointer, Vec2 at) {
    if (tap_) tap_({PointerStroke::Kind::Move, pointer, at});
    const PointerEvent e{at, pointer};
    Pointer& p = pointers_[pointer];
    if (p.pressed) deliver(p.pressed.get(), &Component::onPointerDrag, e);
    // The mouse hovers with no button held; a finger is followed only while it holds something
    // pressed.
    if (pointer == kMouse || p.pressed) hover(p, hit(scene, at), e);
}

void PointerRouter::up(Scene& scene, int pointer, Vec2 at) {
    if (tap_) tap_({PointerStroke::Kind::Up, pointer, at});
    const PointerEvent e{at, pointer};
    Pointer& p = pointers_[pointer];
    GameObject* pressed = p.pressed.get();
    p.pressed.reset();
    // Found before the up handlers run, so whether this is a click depends on the canvas as it was
    // at release.
    GameObject* now = hit(scene, at);
    deliver(pressed, &Component::onPointerUp, e);
    if (pressed && pressed == now) deliver(pressed, &Component::onPointerClick, e);
    // Searched afresh, because the up and click handlers may have shown, hidden or moved widgets.
    if (pointer == kMouse) hover(p, hit(scene, at), e);
    else {
        hover(p, nullptr, e);
        pointers_.erase(pointer);
    }
}

}  // namespace engine
