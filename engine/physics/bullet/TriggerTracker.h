// engine/physics/bullet/TriggerTracker.h — trigger contacts from one step to the next.
//
// The step's near callback (TriggerDispatcher) lists the pairs touching now, keyed by stable
// collider ids. Compared with the pairs of the step before: enter = now − before,
// stay = now ∩ before, exit = before − now. Events are collected first and dispatched after,
// since handlers destroy and hide objects.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/bullet/Owner.h"
#include "engine/physics/bullet/TriggerPairs.h"

#include <functional>
#include <vector>

namespace engine {
class Collider;
}

namespace engine::bullet {

enum class TriggerPhase {
    Enter,
    Stay,
    Exit
};

/// Colliders are looked up when the event is collected: a collider is freed only at the end of
/// a frame, never while a step's events are handed out, so a plain pointer stays good (null
/// stands for one freed before the step).
struct TriggerEvent {
    TriggerPhase phase;
    Collider* a;
    Collider* b;
};

class TriggerTracker {
public:
    using Resolve = std::function<Collider*(ColliderId)>;

    /// From the pairs touching in this step (any order, repeats allowed; sorted in place),
    /// appends this step's enters, then stays, then exits, each in the order of their keys.
    /// Runs right after a step, when every collider it holds is alive (the sync before the
    /// step lets go of freed ones).
    void update(std::vector<ContactKey>& touching, const Resolve& resolve, std::vector<TriggerEvent>& out);
    /// Ends every contact of a collider leaving the world for good; appends their exits, with
    /// both sides looked up again (the other may have been freed since the step).
    void forget(ColliderId collider, const Resolve& resolve, std::vector<TriggerEvent>& out);

private:
    struct Contact {
        ContactKey key;
        Collider* a;  // held from the enter on, so a stay costs no lookup
        Collider* b;
        bool fresh;  // entered in this step
    };
    /// The same pairs as the step before: each one a stay, the list left as it is.
    bool unchanged(const std::vector<ContactKey>& touching) const;

    void sortKeys(std::vector<ContactKey>& keys);

    // Kept between steps so that a steady street allocates nothing.
    std::vector<Contact> contacts_;  // sorted by key
    std::vector<Contact> next_;
    std::vector<TriggerEvent> exits_;
    std::vector<ContactKey> scratch_;
    std::vector<std::size_t> counts_;
};

/// Hands each event to the components of both colliders' objects, skipping hidden or
/// destroyed receivers and colliders already freed.
void dispatch(const std::vector<TriggerEvent>& events);

}  // namespace engine::bullet
