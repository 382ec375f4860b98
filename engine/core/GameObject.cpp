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
} // namespace layers

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {}

GameObject::~GameObject() {
    // Components go first, while their object and transform still exist.
    while (!components_.empty()) components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().active_) return false;
    return true;
}

Component* GameObject::addComponent(const ComponentType& type) {
    if (!type.create) throw std::logic_error(type.name + " cannot be made by the engine");
    auto made = type.create();
    Component* c = made.get();
    c->object_ = this;
    c->type_ = &type;
    components_.push_back(std::move(made));
    scene_->componentAdded(*c);
    return c;
}

void GameObject::setActive(bool active) {
    if (active == active_) return;
    const bool before = activeInHierarchy();
    active_ = active;
    const bool after = activeInHierarchy();
    if (before != after) notifyActiveChange(after);
}

void GameObject::notifyActiveChange(bool nowActive) {
    // Children whose own flag is off were inactive before and stay so.
    if (!active_) {
        if (nowActive) return;
    }
    scene_->activeChanged(*this);
    for (auto& c : components_) {
        if (c->destroyed()) continue;
        nowActive ? c->onEnable() : c->onDisable();
    }
    for (Transform* child : transform_.children())
        if (child->gameObject().active_) child->gameObject().notifyActiveChange(nowActive);
}

void GameObject::removeComponent(Component* c) {
    std::erase_if(components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

} // namespace engine
