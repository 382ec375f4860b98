// engine/physics/bullet/TriggerTracker.h — trigger contacts from one step to the next.
//
// After each step the pairs touching now are the ones TriggerDispatcher tested itself, and the
// dispatcher's manifolds of the other trigger pairs (a contact point at distance ≤ 0), keyed by
// stable collider ids. Compared with the
// pairs of the step before: enter = now − before, stay = now ∩ before, exit = before − now.
// Events are collected first and dispatched after, since handlers destroy and hide objects.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/bullet/Owner.h"
#include "engine/physics/bullet/TriggerPairs.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class Collider;
}

namespace engine::bullet {

enum class TriggerPhase { Enter, Stay, Exit };

struct TriggerEvent {
    TriggerPhase phase;
    Ref<Collider> a;
    Ref<Collider> b;
};

class TriggerTracker {
public:
    using Resolve = std::function<Collider*(ColliderId)>;

    /// Reads the step's pairs; appends this step's enters, then stays, then exits.
    void update(TriggerDispatcher& dispatcher, const Resolve& resolve, std::vector<TriggerEvent>& out);
    /// Ends every contact of a collider leaving the world for good; appends their exits.
    void forget(ColliderId collider, std::vector<TriggerEvent>& out);

private:
    using Key = ContactKey;
    struct Contact {
        Key key;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    void touchingNow(btDispatcher& dispatcher, std::vector<Key>& keys) const;

    std::vector<Contact> contacts_;  // sorted by key
};

/// Hands each event to the components of both colliders' objects, skipping hidden or
/// destroyed receivers and colliders already freed.
void dispatch(const std::vector<TriggerEvent>& events);

} // namespace engine::bullet
