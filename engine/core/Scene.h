// engine/core/Scene.h — the live objects of one loaded scene, in creation order, with the
// finds, destroys, timeline and physics world that belong to it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;

/// What the physics area plugs into a scene.
class ScenePhysics {
public:
    virtual ~ScenePhysics() = default;
    /// One fixed step: sync transforms in, step, read back, deliver trigger events.
    virtual void step(float seconds) = 0;
};

class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return *runtime_; }
    Scheduler& scheduler() { return scheduler_; }
    ScenePhysics* physics() const { return physics_.get(); }
    void setPhysics(std::unique_ptr<ScenePhysics> p);

    /// An inert scene only holds what is built in it: its components get no callbacks at all,
    /// so a file can be checked by building it without running any game logic.
    void makeInert() { inert_ = true; }
    bool inert() const { return inert_; }

    GameObject& createObject(std::string name, Transform* parent = nullptr);

    // Finds search live, active objects in creation order.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    /// From the call on the object (and its children) gets no callbacks; it is removed at the
    /// end of the frame's update phase, or after `delay` seconds of game time.
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component);

    // Frame phases, called by the runtime in order.
    void runStartPhase();
    void runUpdates();
    void runDueCalls() { scheduler_.runDue(); }
    void advanceAnimation(float dt);
    void flushDestroys();

    /// Components that take part in the animation phase.
    void joinAnimationPhase(Component& c) { animated_.emplace_back(&c); }

    // Called by GameObject.
    void componentAdded(Component& c);
    void activeChanged(GameObject& o);

private:
    struct DelayedDestroy {
        Ref<GameObject> object;
        std::int64_t at;
    };
    void markDestroyed(GameObject& o);
    void notifyDestroyed(Component& c) const;
    void runDueDestroys();

    Runtime* runtime_;
    std::string name_;
    bool inert_ = false;
    std::uint64_t nextCreation_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Component>> deferredStart_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<Component>> animated_;
    std::vector<GameObject*> doomed_;
    std::vector<Component*> doomedComponents_;
    std::unique_ptr<ScenePhysics> physics_;
    Scheduler scheduler_;  // last: sequence frames die before the objects they point into
};

}  // namespace engine
