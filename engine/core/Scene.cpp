#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

void Scene::notifyDestroyed(Component& c) const {
    if (c.destroyNotified_ || inert_) return;
    c.destroyNotified_ = true;
    c.onDestroy();
}

Scene::Scene(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

Scene::~Scene() {
    // Sequences and calls end first, then the physics world, then the objects.
    scheduler_.clear();
    physics_.reset();
    for (auto& o : objects_)
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            notifyDestroyed(*c);
        }
    objects_.clear();
}

void Scene::setPhysics(std::unique_ptr<ScenePhysics> p) { physics_ = std::move(p); }

GameObject& Scene::createObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    object->creationIndex_ = nextCreation_++;
    GameObject& o = *object;
    objects_.push_back(std::move(object));
    if (parent) o.transform().setParent(parent, false);
    return o;
}

void Scene::componentAdded(Component& c) {
    if (inert_) return;
    c.awake();
    pendingStart_.emplace_back(&c);
}

void Scene::activeChanged(GameObject&) {
    // Creation steps that waited for their object to be shown get another chance.
    pendingStart_.insert(pendingStart_.end(), deferredStart_.begin(), deferredStart_.end());
    deferredStart_.clear();
}

namespace {
bool findable(const GameObject& o) { return !o.destroyed() && o.activeInHierarchy(); }
}  // namespace

GameObject* Scene::find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->name == name && findable(*o)) return o.get();
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (o->compareTag(tag) && findable(*o)) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->compareTag(tag) && findable(*o)) out.push_back(o.get());
    return out;
}

void Scene::destroy(GameObject& object, float delay) {
    if (object.destroyed()) return;
    if (delay > 0) {
        // A delayed destroy is a timeline entry of the scene's own: the object's calls end
        // only when it actually goes.
        delayedDestroys_.push_back({Ref<GameObject>(&object), scheduler_.now() + secondsToTicks(delay)});
        return;
    }
    markDestroyed(object);
}

void Scene::markDestroyed(GameObject& object) {
    // Children go with their parent, walked with a stack of our own however deep they nest.
    // Visiting the last child first and reversing gives each child's subtree before its parent.
    std::vector<GameObject*> stack{&object}, marked;
    while (!stack.empty()) {
        GameObject& o = *stack.back();
        stack.pop_back();
        if (o.destroyed_) continue;
        o.destroyed_ = true;
        for (auto& c : o.components_) c->destroyed_ = true;
        for (Transform* child : o.transform().children()) stack.push_back(&child->gameObject());
        marked.push_back(&o);
    }
    doomed_.insert(doomed_.end(), marked.rbegin(), marked.rend());
}

void Scene::destroy(Component& component) {
    if (component.destroyed_) return;
    component.destroyed_ = true;
    doomedComponents_.push_back(&component);
}

void Scene::runStartPhase() {
    // Repeated until none is pending: a creation step may clone more objects.
    while (!pendingStart_.empty()) {
        std::vector<Ref<Component>> batch;
        batch.swap(pendingStart_);
        for (auto& ref : batch) {
            Component* c = ref.get();
            if (!c || c->destroyed_ || c->started_) continue;
            if (!c->gameObject().activeInHierarchy()) {
                deferredStart_.push_back(ref);  // starts when first shown
                continue;
            }
            c->started_ = true;
            c->start();
        }
    }
}

void Scene::runUpdates() {
    // Over a snapshot: objects made during this pass get their first call next frame.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& o = *objects_[i];
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        const std::size_t n = o.components_.size();
        for (std::size_t k = 0; k < n && !o.destroyed(); ++k) {
            Component& c = *o.components_[k];
            if (c.started_ && !c.destroyed_) c.update();
        }
    }
}

void Scene::advanceAnimation(float dt) {
    std::erase_if(animated_, [](const Ref<Component>& r) { return !r; });
    for (std::size_t i = 0; i < animated_.size(); ++i) {
        Component* c = animated_[i].get();
        if (c && !c->destroyed_ && c->gameObject().activeInHierarchy()) c->animate(dt);
    }
}

void Scene::runDueDestroys() {
    const auto now = scheduler_.now();
    for (auto& d : delayedDestroys_)
        if (d.at <= now)
            if (GameObject* o = d.object.get()) markDestroyed(*o);
    std::erase_if(delayedDestroys_, [now](const DelayedDestroy& d) { return d.at <= now || !d.object; });
}

void Scene::flushDestroys() {
    runDueDestroys();
    // Lone components first; those of doomed objects go with their objects below.
    auto lone = std::move(doomedComponents_);
    doomedComponents_.clear();
    for (Component* c : lone) {
        notifyDestroyed(*c);
        if (!c->gameObject().destroyed()) c->gameObject().removeComponent(c);
    }
    if (doomed_.empty()) return;
    // By index: an onDestroy (a trigger exit handler, say) may destroy more objects.
    for (std::size_t i = 0; i < doomed_.size(); ++i)
        for (std::size_t k = 0; k < doomed_[i]->components_.size(); ++k) notifyDestroyed(*doomed_[i]->components_[k]);
    doomed_.clear();
    // Children go with their parents: the whole doomed set is freed together.
    std::vector<std::unique_ptr<GameObject>> dying;
    auto keep = std::stable_partition(objects_.begin(), objects_.end(),
                                      [](const std::unique_ptr<GameObject>& o) { return !o->destroyed(); });
    std::move(keep, objects_.end(), std::back_inserter(dying));
    objects_.erase(keep, objects_.end());
    dying.clear();
}

}  // namespace engine
