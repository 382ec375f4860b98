// engine/core/Sequence.h — timed sequences as coroutines: `co_await wait(seconds)`.
// The first step runs inside the call that makes the sequence; later steps resume on the
// first frame after their wait has passed on the game clock.
#pragma once

#include "engine/core/Coroutine.h"

#include <cstdint>
#include <exception>

namespace engine {

class Scheduler;

class Sequence {
public:
    struct promise_type {
        Sequence get_return_object() { return Sequence{Handle::from_promise(*this)}; }
        coro::suspend_never initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Stored, never rethrown: rethrowing from the eager first step double-frees on g++ 12.
        void unhandled_exception() { error = std::current_exception(); }

        Scheduler* scheduler = nullptr;     ///< set once the owner adopts the sequence
        std::int64_t pendingWaitTicks = 0;  ///< the wait asked for before adoption
        std::exception_ptr error;
    };
    using Handle = coro::handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool done() const { return !handle_ || handle_.done(); }
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_;
};

/// Game-clock time in integer ticks (microseconds), so sums of frame times do not drift.
std::int64_t secondsToTicks(double seconds);

struct WaitAwaiter {
    std::int64_t ticks;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};

/// Suspends the sequence for `seconds` of game time (0 resumes on the next frame).
inline WaitAwaiter wait(double seconds) { return WaitAwaiter{secondsToTicks(seconds)}; }

}  // namespace engine
