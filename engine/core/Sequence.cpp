#include "engine/core/Sequence.h"

#include "engine/core/Scheduler.h"

#include <cmath>

namespace engine {

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::int64_t secondsToTicks(double seconds) {
    // Whole microseconds: fine enough for any frame rate, coarse enough that a float such as
    // 0.1f (0.100000001 s) lands on the same tick as the 0.1 it stands for.
    if (!(seconds > 0)) return 0;
    return static_cast<std::int64_t>(std::llround(seconds * 1e6));
}

void WaitAwaiter::await_suspend(Sequence::Handle h) {
    auto& p = h.promise();
    if (p.scheduler) p.scheduler->schedule(h, ticks);
    else p.pendingWaitTicks = ticks;  // still inside the first step; adoption schedules it
}

}  // namespace engine
