#include "engine/physics/bullet/TriggerTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine::bullet {

void TriggerTracker::update(std::vector<ContactKey>& touching, const Resolve& resolve, std::vector<TriggerEvent>& out) {
    std::sort(touching.begin(), touching.end());
    touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
    // Contacts move from one step's list to the next: a street has thousands of stays a step.
    next_.clear();
    exits_.clear();
    auto before = contacts_.begin();
    for (const ContactKey& key : touching) {
        for (; before != contacts_.end() && before->key < key; ++before)
            exits_.push_back({TriggerPhase::Exit, before->a.get(), before->b.get()});
        if (before != contacts_.end() && before->key == key) {
            next_.push_back(std::move(*before++));
            next_.back().fresh = false;
            continue;
        }
        next_.push_back({key, resolve(key.first), resolve(key.second), true});
        out.push_back({TriggerPhase::Enter, next_.back().a.get(), next_.back().b.get()});
    }
    for (; before != contacts_.end(); ++before) exits_.push_back({TriggerPhase::Exit, before->a.get(), before->b.get()});
    contacts_.swap(next_);
    for (const Contact& c : contacts_)
        if (!c.fresh) out.push_back({TriggerPhase::Stay, c.a.get(), c.b.get()});
    out.insert(out.end(), exits_.begin(), exits_.end());
}

void TriggerTracker::forget(ColliderId collider, std::vector<TriggerEvent>& out) {
    std::erase_if(contacts_, [&](const Contact& c) {
        if (c.key.first != collider && c.key.second != collider) return false;
        out.push_back({TriggerPhase::Exit, c.a.get(), c.b.get()});
        return true;
    });
}

namespace {
bool canReceive(const Collider& receiver) {
    const GameObject& o = receiver.gameObject();
    return !receiver.destroyed() && !o.destroyed() && o.activeInHierarchy();
}

void deliver(TriggerPhase phase, Collider& receiver, Collider& other) {
    // The other side may have been destroyed by an earlier handler of this step: it still
    // touched, and its exit follows.
    if (!canReceive(receiver)) return;
    GameObject& o = receiver.gameObject();
    const std::size_t n = o.components().size();  // components added by handlers wait
    for (std::size_t i = 0; i < n && canReceive(receiver); ++i) {
        Component& c = *o.components()[i];
        if (c.destroyed()) continue;
        switch (phase) {
        case TriggerPhase::Enter: c.onTriggerEnter(other); break;
        case TriggerPhase::Stay: c.onTriggerStay(other); break;
        case TriggerPhase::Exit: c.onTriggerExit(other); break;
        }
    }
}
} // namespace

void dispatch(const std::vector<TriggerEvent>& events) {
    for (const TriggerEvent& e : events) {
        if (!e.a || !e.b) continue;
        deliver(e.phase, *e.a, *e.b);
        deliver(e.phase, *e.b, *e.a);
    }
}

} // namespace engine::bullet
