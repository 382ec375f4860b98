// engine/anim/StateMachine.h — the live side of one AnimatorController: the current state, the
// time spent in it and the parameters' values. Knows nothing of scenes, so it is tested alone.
//
// One step advances the state's time, then takes at most one transition: states entered are
// always seen for at least one step, and a chain of transitions unfolds one step at a time.
// A state entered starts at time 0; a step of 0 seconds still takes a transition whose
// conditions hold (a trigger fired while the game is paused switches state at once).
#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>
#include <vector>

namespace engine {

class StateMachine {
public:
    StateMachine() = default;
    /// Starts in the controller's default state with every parameter clear.
    explicit StateMachine(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController* controller() const { return controller_.get(); }
    /// Null when there is no controller.
    const AnimatorController::State* currentState() const;
    int stateIndex() const { return state_; }
    /// Seconds since the current state was entered.
    double timeInState() const { return time_; }
    /// Time in state ÷ length: past 1 a looping state counts its cycles; a one-shot state stays at 1.
    float normalizedTime() const;

    // Parameters by their index in the controller.
    void setTrigger(int index, bool set) { triggers_.at(index) = set; }
    bool trigger(int index) const { return triggers_.at(index) != 0; }
    void setBool(int index, bool value) { bools_.at(index) = value; }
    bool boolean(int index) const { return bools_.at(index) != 0; }

    /// Advances by `seconds` (≥ 0) and takes at most one transition; true when it took one.
    bool step(double seconds);

private:
    using Transition = AnimatorController::Transition;
    const Transition* firstThatHolds(double before) const;
    bool holds(const Transition& t, double before) const;
    bool reachedEnd(double before) const;
    void enter(const Transition& t);

    std::shared_ptr<const AnimatorController> controller_;
    int state_ = AnimatorController::kNone;
    double time_ = 0;
    std::vector<char> triggers_;  // char, not bool: plain references, no bit proxies
    std::vector<char> bools_;
};

}  // namespace engine
