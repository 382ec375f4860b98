// engine/anim/Animator.h — plays an AnimatorController on its object. Game code fires triggers
// and sets booleans by name; the controller's state changes only in the frame's animation
// phase, so what a component fires this frame shows in the state from the next frame on.
//
// There is one layer (the one game code calls layer 0). The state is bound lazily: the scene
// sets "controller" after the component is made, and game code may swap it; a new controller
// starts over in its default state with every parameter clear. A name the controller lacks,
// or a call with no controller at all, writes one debug line per animator and name and is
// otherwise ignored, so a typo does not flood the log from a per-frame handler.
// A state entered with an "enterSound" plays it (see AnimatorController.h).
#pragma once

#include "engine/anim/StateMachine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class Animator : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;  ///< asset "animators/<Name>.json"
    float speed = 1;                                       ///< playback rate of state time; 0 holds the pose, below 0 reads as 0

    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setBool(std::string_view name, bool value);
    /// False for a name the controller lacks.
    bool getBool(std::string_view name) const;
    /// Still set: fired and not yet used by a transition.
    bool isTriggerSet(std::string_view name) const;

    /// Empty when there is no controller.
    const std::string& currentStateName() const;
    bool isInState(std::string_view name) const;
    /// Seconds of state time (game time × `speed`) since the current state was entered.
    float timeInState() const;
    /// Time in state ÷ its length; looping states go past 1 (one per cycle), one-shots stop at 1.
    float normalizedTime() const;
    /// The current state, for the renderer; null when there is no controller.
    const AnimatorController::State* currentState() const;
    /// The voice that plays the states' enter sounds (apart from the object's own AudioSource,
    /// so a swing never cuts a hurt cry); its play count is what tests see.
    const AudioSource& voice() const { return voice_; }

    static void bind(Binding<Animator>& b);

private:
    void awake() override;
    void animate(float dt) override;

    const StateMachine& machine() const;
    StateMachine& machine();
    int triggerIndex(std::string_view name) const;
    int booleanIndex(std::string_view name) const;
    void complain(std::string_view what, std::string_view name) const;
    void playEnterSound();
    void onDestroy() override { voice_.stop(runtime().sound); }

    mutable StateMachine machine_;                           // rebuilt when `controller` changes
    mutable std::set<std::string, std::less<>> complaints_;  // names already reported
    AudioSource voice_;
};

}  // namespace engine
