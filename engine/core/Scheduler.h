// engine/core/Scheduler.h — the game clock's timeline: waiting sequence steps, delayed and
// repeating calls. Entries with the same deadline run in the order they were registered.
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <map>
#include <utility>

namespace engine {

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    std::int64_t now() const { return now_; }
    void advance(std::int64_t ticks) { now_ += ticks; }

    /// Takes over a sequence whose first step has run; a finished one is freed at once.
    void adopt(Sequence sequence, Component& owner);
    void schedule(Sequence::Handle h, std::int64_t ticks);
    void call(Component& owner, const HandlerSlot& slot, std::int64_t delay, std::int64_t period);

    /// Runs every entry due by now. Entries added while this runs wait for the next pass.
    void runDue();
    std::size_t pending() const { return entries_.size(); }
    /// Ends every waiting sequence and call.
    void clear();

private:
    struct Entry {
        Ref<Component> owner;
        Sequence::Handle sequence;  // or a call:
        HandlerSlot slot;
        std::int64_t period = 0;  // > 0 repeats
    };
    using Key = std::pair<std::int64_t, std::uint64_t>;  // deadline, registration order

    void resumeOwned(Sequence::Handle h, Component& owner);
    static void destroyFrame(Sequence::Handle h);

    Sequence::Handle pendingOwner_;  // the step now running asked to wait this long:
    std::int64_t pendingTicks_ = 0;

    std::int64_t now_ = 0;
    std::uint64_t nextOrder_ = 0;
    std::map<Key, Entry> entries_;
};

}  // namespace engine
