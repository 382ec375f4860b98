// engine/core/GameObject.h — a scene object: a name, at most one tag, a layer, an active flag,
// a transform and an ordered list of components.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ComponentType;
template <class T>
ComponentType& componentType();

/// Layers the engine itself knows; scenes name them.
namespace layers {
inline constexpr int Default = 0;
inline constexpr int IgnoreRaycast = 2;  ///< sensing volumes: rays pass through them
inline constexpr int UI = 5;
int fromName(std::string_view name);  ///< -1 when unknown
}  // namespace layers

/// A layer number that counts every change anywhere, so what is filed by layer (the ray trees)
/// refiles only after one instead of checking on every query.
class Layer {
public:
    Layer(int value = layers::Default) : value_(value) {}
    Layer& operator=(int value) {
        if (value != value_) {
            value_ = value;
            changes_.fetch_add(1, std::memory_order_relaxed);
        }
        return *this;
    }
    operator int() const { return value_; }
    /// Grows with each change of any object's layer.
    static std::uint64_t changes() { return changes_.load(std::memory_order_relaxed); }

private:
    int value_;
    static inline std::atomic<std::uint64_t> changes_{0};
};

class GameObject : public Tracked {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    std::string name;
    std::string tag;
    Layer layer;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return active_; }
    /// Active and every parent active: only such objects get callbacks and take part in physics.
    /// Kept up to date on show, hide and re-parenting, so asking costs nothing per frame.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    /// Brings activeInHierarchy up to date for this object and its descendants after its
    /// parent changed (the transform calls it; no callbacks run).
    void parentChanged();
    bool destroyed() const { return destroyed_; }
    bool compareTag(std::string_view t) const { return !t.empty() && tag == t; }
    /// Creation order in its scene; finds and per-frame calls go by it.
    std::uint64_t creationIndex() const { return creationIndex_; }

    template <class T>
    T* addComponent() { return static_cast<T*>(addComponent(componentType<T>())); }
    Component* addComponent(const ComponentType& type);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
        return out;
    }
    /// This object first, then its descendants depth first.
    template <class T>
    T* getComponentInChildren() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// How many of its components (destroyed ones too, until they are removed) may answer
    /// trigger handler `phase` (0 enter, 1 stay, 2 exit): an object with none skips the event.
    int triggerHearers(int phase) const { return triggerHearers_[phase]; }

private:
    friend class Scene;
    void notifyActiveChange(bool nowActive);
    void refreshActiveInHierarchy();
    void removeComponent(Component* c);
    void countHearers(const ComponentType& type, int change);

    Scene* scene_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    std::array<int, 3> triggerHearers_{};
    std::uint64_t creationIndex_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
};

template <class T>
T* GameObject::getComponentInChildren() const {
    if (T* t = getComponent<T>()) return t;
    for (Transform* child : transform_.children())
        if (T* t = child->gameObject().getComponentInChildren<T>()) return t;
    return nullptr;
}

}  // namespace engine
