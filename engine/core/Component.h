// engine/core/Component.h — the base of every behaviour attached to a scene object.
#pragma once

#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <string_view>
#include <vector>

namespace engine {

class ComponentType;
class GameObject;
class Transform;
class Scene;
class Runtime;
class Collider;

/// Pointer events from the user interface, in canvas units.
struct PointerEvent {
    Vec2 position{0};
    int pointerId = 0;
};

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const;
    Scene& scene() const;
    Runtime& runtime() const;
    const ComponentType& type() const { return *type_; }

    /// Starts a timed sequence owned by this component; its first step has already run.
    void run(Sequence sequence);
    /// Runs this component's no-argument handler `handler` once after `delay` seconds.
    void invoke(std::string_view handler, float delay);
    /// Runs it after `delay`, then every `period` seconds, until the object is destroyed.
    void invokeRepeating(std::string_view handler, float delay, float period);
    bool destroyed() const { return destroyed_; }

    // Callbacks, called by the engine only. awake runs when the component is added,
    // onEnable/onDisable when its object is shown or hidden, onDestroy when it is removed.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// The creation step: in the start phase before the first per-frame call.
    virtual void start() {}
    /// Once per frame, in creation order.
    virtual void update() {}

    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerDrag(const PointerEvent&) {}

    /// Animation-phase step for components that joined it (animation controllers).
    virtual void animate(float /*dt*/) {}

    /// The application went to the background (true) or came back (false), or lost focus.
    virtual void onApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyNotified_ = false;  // onDestroy ran
};

}  // namespace engine
