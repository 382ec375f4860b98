#include "engine/core/GameObject.h"

#include "engine/core/ComponentType.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace layers {
int fromName(std::string_view name) {
    if (name == "Default") return Default;
    if (name == "IgnoreRaycast" || name == "Ignore Raycast") return IgnoreRaycast;
    if (name == "UI") return UI;
    return -1;
}
}  // namespace layers

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {}

GameObject::~GameObject() {
    // Components go first, while their object and transform still exist.
    while (!components_.empty()) components_.pop_back();
}

Component* GameObject::addComponent(const ComponentType& type) {
    if (!type.create) throw std::logic_error(type.name + " cannot be made by the engine");
    auto made = type.create();
    Component* c = made.get();
    c->object_ = this;
    c->type_ = &type;
    components_.push_back(std::move(made));
    countHearers(type, 1);
    scene_->componentAdded(*c);
    return c;
}

void GameObject::setActive(bool active) {
    if (active == active_) return;
    const bool before = activeInHierarchy_;
    active_ = active;
    refreshActiveInHierarchy();
    if (before != activeInHierarchy_) notifyActiveChange(activeInHierarchy_);
}

void GameObject::parentChanged() { refreshActiveInHierarchy(); }

void GameObject::refreshActiveInHierarchy() {
    // With a stack of our own: a hierarchy built at run time may be deeper than a loaded one.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        const Transform* parent = o->transform_.parent();
        const bool now = o->active_ && (!parent || parent->gameObject().activeInHierarchy_);
        if (now == o->activeInHierarchy_ && o != this) continue;  // its subtree is already right
        o->activeInHierarchy_ = now;
        for (Transform* child : o->transform_.children()) stack.push_back(&child->gameObject());
    }
}

void GameObject::notifyActiveChange(bool nowActive) {
    // This object, then its descendants depth first; children whose own flag is off were
    // inactive before and stay so. Each node's children are read before its callbacks run.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        std::vector<GameObject*> children;
        for (Transform* child : o->transform_.children())
            if (child->gameObject().active_) children.push_back(&child->gameObject());
        scene_->activeChanged(*o);
        for (auto& c : o->components_) {
            if (c->destroyed()) continue;
            nowActive ? c->onEnable() : c->onDisable();
        }
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
}

void GameObject::removeComponent(Component* c) {
    const ComponentType& type = c->type();
    const std::size_t before = components_.size();
    std::erase_if(components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (components_.size() != before) countHearers(type, -1);
}

void GameObject::countHearers(const ComponentType& type, int change) {
    for (int phase = 0; phase < 3; ++phase)
        if (type.hearsTrigger[phase]) triggerHearers_[phase] += change;
}

}  // namespace engine
