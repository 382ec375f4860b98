#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Runtime.h"

#include <algorithm>

namespace engine {

void Animator::bind(Binding<Animator>& b) {
    b.field("controller", &Animator::controller)
        .field("speed", &Animator::speed);
}

void Animator::awake() { scene().joinAnimationPhase(*this); }

void Animator::animate(float dt) {
    if (machine().step(static_cast<double>(dt) * std::max(speed, 0.0f))) playEnterSound();
}

void Animator::playEnterSound() {
    const AnimatorController::State* s = currentState();
    if (!s || s->enterSound.empty()) return;
    std::string error;
    AudioClipRef clip = runtime().assets.load<AudioClip>("audio", s->enterSound, error);
    if (!clip) {
        complain("sound", s->enterSound + " (" + error + ")");
        return;
    }
    voice_.clip = std::move(clip);
    voice_.play(runtime().sound);
}

void Animator::setTrigger(std::string_view name) {
    if (int i = triggerIndex(name); i >= 0) machine().setTrigger(i, true);
}

void Animator::resetTrigger(std::string_view name) {
    if (int i = triggerIndex(name); i >= 0) machine().setTrigger(i, false);
}

void Animator::setBool(std::string_view name, bool value) {
    if (int i = booleanIndex(name); i >= 0) machine().setBool(i, value);
}

bool Animator::getBool(std::string_view name) const {
    const int i = booleanIndex(name);
    return i >= 0 && machine().boolean(i);
}

bool Animator::isTriggerSet(std::string_view name) const {
    const int i = triggerIndex(name);
    return i >= 0 && machine().trigger(i);
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    const auto* s = currentState();
    return s ? s->name : none;
}

bool Animator::isInState(std::string_view name) const {
    const auto* s = currentState();
    return s && s->name == name;
}

float Animator::timeInState() const { return static_cast<float>(machine().timeInState()); }

float Animator::normalizedTime() const { return machine().normalizedTime(); }

const AnimatorController::State* Animator::currentState() const { return machine().currentState(); }

const StateMachine& Animator::machine() const {
    if (machine_.controller() != controller.get()) machine_ = StateMachine(controller);
    return machine_;
}

StateMachine& Animator::machine() {
    static_cast<const Animator&>(*this).machine();
    return machine_;
}

int Animator::triggerIndex(std::string_view name) const {
    const auto* c = machine().controller();
    const int i = c ? c->findTrigger(name) : AnimatorController::kNone;
    if (i < 0) complain("trigger", name);
    return i;
}

int Animator::booleanIndex(std::string_view name) const {
    const auto* c = machine().controller();
    const int i = c ? c->findBoolean(name) : AnimatorController::kNone;
    if (i < 0) complain("boolean", name);
    return i;
}

void Animator::complain(std::string_view what, std::string_view name) const {
    const std::string key = std::string(what) + ' ' + std::string(name);
    if (!complaints_.insert(key).second) return;
    const auto* c = machine().controller();
    std::string line = "Animator on " + gameObject().name + ": ";
    line += c ? c->source + " has no " + key : "no controller, " + key + " ignored";
    debugLog(line);
}

}  // namespace engine
