#include "engine/physics/bullet/TriggerTracker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <iterator>

namespace engine::bullet {

namespace {
bool isTriggerObject(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}
} // namespace

void TriggerTracker::touchingNow(btDispatcher& dispatcher, std::vector<Key>& keys) const {
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (!isTriggerObject(m->getBody0()) && !isTriggerObject(m->getBody1())) continue;
        const Owner* o0 = ownerOf(m->getBody0());
        const Owner* o1 = ownerOf(m->getBody1());
        if (!o0 || !o1 || (!o0->family && !o1->family) || o0->family == o1->family) continue;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > 0) continue;
            const ColliderId a = o0->colliderAt(pt.m_index0);
            const ColliderId b = o1->colliderAt(pt.m_index1);
            if (a && b && a != b) keys.push_back(std::minmax(a, b));
        }
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

void TriggerTracker::update(TriggerDispatcher& dispatcher, const Resolve& resolve, std::vector<TriggerEvent>& out) {
    std::vector<Key> keys;
    keys.reserve(contacts_.size() + 16);
    keys.insert(keys.end(), dispatcher.touching.begin(), dispatcher.touching.end());
    touchingNow(dispatcher, keys);
    std::vector<Contact> now;
    now.reserve(keys.size());
    // Contacts move from one step's list to the next: a street has thousands of stays a step.
    std::vector<TriggerEvent> enters, stays, exits;
    stays.reserve(std::min(keys.size(), contacts_.size()));
    auto before = contacts_.begin();
    for (const Key& key : keys) {
        for (; before != contacts_.end() && before->key < key; ++before)
            exits.push_back({TriggerPhase::Exit, std::move(before->a), std::move(before->b)});
        if (before != contacts_.end() && before->key == key) {
            now.push_back(std::move(*before++));
            stays.push_back({TriggerPhase::Stay, now.back().a, now.back().b});
            continue;
        }
        now.push_back({key, resolve(key.first), resolve(key.second)});
        enters.push_back({TriggerPhase::Enter, now.back().a, now.back().b});
    }
    for (; before != contacts_.end(); ++before)
        exits.push_back({TriggerPhase::Exit, std::move(before->a), std::move(before->b)});
    contacts_ = std::move(now);
    out.reserve(out.size() + enters.size() + stays.size() + exits.size());
    for (auto* list : {&enters, &stays, &exits})
        out.insert(out.end(), std::make_move_iterator(list->begin()), std::make_move_iterator(list->end()));
}

void TriggerTracker::forget(ColliderId collider, std::vector<TriggerEvent>& out) {
    std::erase_if(contacts_, [&](const Contact& c) {
        if (c.key.first != collider && c.key.second != collider) return false;
        out.push_back({TriggerPhase::Exit, c.a, c.b});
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
        if (Collider* a = e.a.get(); a && e.b) deliver(e.phase, *a, *e.b);
        if (Collider* b = e.b.get(); b && e.a) deliver(e.phase, *b, *e.a);
    }
}

} // namespace engine::bullet
