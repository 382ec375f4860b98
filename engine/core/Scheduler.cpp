/*
 * Keeps suspended sequences and timed calls in one map sorted by deadline, then by registration
 * order. A sequence enters through adopt after its first step; each runDue pass takes the due
 * entries out, resumes or calls them, and files again those that have more to wait for. A
 * coroutine frame held here belongs to the scheduler, which destroys it once it finishes, fails or
 * loses its owner.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <vector>

namespace engine {

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
    // The member map is emptied before any frame is destroyed, so a destructor in a frame that
    // reaches the scheduler does not change the map being walked.
    auto entries = std::move(entries_);
    entries_.clear();
    for (auto& [key, e] : entries)
        if (e.sequence) destroyFrame(e.sequence);
}

void Scheduler::destroyFrame(Sequence::Handle h) { h.destroy(); }

void Scheduler::adopt(Sequence sequence, Component& owner) {
    Sequence::Handle h = sequence.release();
    if (!h) return;
    auto& p = h.promise();
    if (p.error) {
        warningLog("sequence of " + owner.type().name + " on '" + owner.gameObject().name + "' failed in its first step");
        h.destroy();
        return;
    }
    if (h.done()) {
        h.destroy();
        return;
    }
    p.scheduler = this;
    // The first step ran with no scheduler set, so its wait was left in the promise and is counted
    // from now_ here.
    const Key key{now_ + p.pendingWaitTicks, nextOrder_++};
    entries_.emplace(key, Entry{Ref<Component>(&owner), h, {}, 0});
}

void Scheduler::schedule(Sequence::Handle h, std::int64_t ticks) {
    // Called from inside a step that resumeOwned is running; it files the entry afterwards.
    pendingOwner_ = h;
    pendingTicks_ = ticks;
}

void Scheduler::call(Component& owner, const HandlerSlot& slot, std::int64_t delay, std::int64_t period) {
    entries_.emplace(Key{now_ + delay, nextOrder_++}, Entry{Ref<Component>(&owner), {}, slot, period});
}

void Scheduler::runDue() {
    // Snapshot first: what this pass adds waits for the next one.
    std::vector<std::pair<Key, Entry>> due;
    while (!entries_.empty() && entries_.begin()->first.first <= now_) {
        due.emplace_back(entries_.begin()->first, std::move(entries_.begin()->second));
        entries_.erase(entries_.begin());
    }
    for (auto& [key, e] : due) {
        Component* owner = e.owner.get();
        const bool alive = owner && !owner->destroyed() && !owner->gameObject().destroyed();
        if (e.sequence) {
            if (!alive) {
                destroyFrame(e.sequence);
                continue;
            }
            resumeOwned(e.sequence, *owner);
        } else if (alive) {
            // Filed before the call and from the old deadline, so lateness does not add up: due at
            // 100 with period 50 but run at 120, it is next due at 150.
            if (e.period > 0) entries_.emplace(Key{key.first + e.period, key.second}, e);
            e.slot.call(*owner, MessageArg{});
        }
    }
}

void Scheduler::resumeOwned(Sequence::Handle h, Component& owner) {
    pendingOwner_ = {};
    h.resume();
    auto& p = h.promise();
    if (p.error) {
        warningLog("sequence of " + owner.type().name + " on '" + owner.gameObject().name + "' failed");
        h.destroy();
        return;
    }
    if (h.done()) {
        h.destroy();
        return;
    }
    // Equal only if the step just resumed asked for a wait. The wait counts from now_, not from
    // the missed deadline: resumed at 120, a wait of 50 ends at 170.
    if (pendingOwner_ == h)
        entries_.emplace(Key{now_ + pendingTicks_, nextOrder_++}, Entry{Ref<Component>(&owner), h, {}, 0});
    pendingOwner_ = {};
}

}  // namespace engine
