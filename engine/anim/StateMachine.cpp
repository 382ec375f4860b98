#include "engine/anim/StateMachine.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frame times summed in floats land a hair short of a state's length; a tenth of a
// millisecond is far below a frame and keeps "ends after 30 frames of 1/60 s" exact.
constexpr double kEndTolerance = 1e-4;

}  // namespace

StateMachine::StateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    if (!controller_) return;
    state_ = controller_->defaultState;
    triggers_.assign(controller_->triggers.size(), 0);
    bools_.assign(controller_->booleans.size(), 0);
}

const AnimatorController::State* StateMachine::currentState() const {
    return controller_ ? &controller_->states[static_cast<std::size_t>(state_)] : nullptr;
}

float StateMachine::normalizedTime() const {
    const auto* s = currentState();
    if (!s) return 0;
    const double n = time_ / s->length;
    return static_cast<float>(s->loop ? n : std::min(n, 1.0));
}

bool StateMachine::step(double seconds) {
    if (!controller_) return false;
    const double before = time_;
    time_ += std::max(seconds, 0.0);
    const Transition* t = firstThatHolds(before);
    if (t) enter(*t);
    return t != nullptr;
}

const AnimatorController::Transition* StateMachine::firstThatHolds(double before) const {
    for (const Transition& t : controller_->transitions)
        if ((t.from == AnimatorController::kNone || t.from == state_) && holds(t, before)) return &t;
    return nullptr;
}

bool StateMachine::holds(const Transition& t, double before) const {
    const bool fromAny = t.from == AnimatorController::kNone;
    if (fromAny && t.to == state_ && t.trigger == AnimatorController::kNone) return false;
    if (t.trigger != AnimatorController::kNone && !trigger(t.trigger)) return false;
    for (const auto& c : t.when)
        if (boolean(c.parameter) != c.value) return false;
    return !t.atEnd || reachedEnd(before);
}

bool StateMachine::reachedEnd(double before) const {
    const auto& s = *currentState();
    if (!s.loop) return time_ + kEndTolerance >= s.length;
    // A looping state ends each time a cycle completes during this step.
    const auto cycles = [&](double t) { return std::floor((t + kEndTolerance) / s.length); };
    return cycles(time_) > cycles(before);
}

void StateMachine::enter(const Transition& t) {
    if (t.trigger != AnimatorController::kNone) setTrigger(t.trigger, false);
    state_ = t.to;
    time_ = 0;
}

}  // namespace engine
