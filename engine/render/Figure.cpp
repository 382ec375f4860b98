/*
 * Turns an animation state into the figure's pose, hit effects and hand position. pose takes the
 * state name from the animator or the state field, lets react start flash and shake, eases from
 * the previous pose, then moves the hand transform. The full body is built later, when body() is
 * first asked for it after a pose.
 */
#include "engine/render/Figure.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

namespace engine {

void Figure::bind(Binding<Figure>& b) {
    b.field("animator", &Figure::animator)
        .field("hand", &Figure::hand)
        .field("height", &Figure::height)
        .field("bulk", &Figure::bulk)
        .field("skin", &Figure::skin)
        .field("top", &Figure::top)
        .field("bottom", &Figure::bottom)
        .field("shoes", &Figure::shoes)
        .field("hair", &Figure::hair)
        .field("cap", &Figure::cap)
        .field("jacket", &Figure::jacket)
        .field("coat", &Figure::coat)
        .field("scars", &Figure::scars)
        .field("state", &Figure::state)
        .field("flashOn", &Figure::flashOn)
        .field("shakeOn", &Figure::shakeOn)
        .field("keepInSight", &Figure::keepInSight);
}

void Figure::awake() { scene().joinAnimationPhase(*this); }

void Figure::pose(float dt) {
    const Animator* a = animator.get();
    const bool driven = a && a->currentState();
    const std::string name = driven ? a->currentStateName() : state;
    // A flinch restarted by a new hit re-enters its state: its time starts again.
    const bool entered = name != shownState_ || !posed_ || (driven && a->timeInState() < lastTime_);
    react(entered ? name : std::string(), dt);
    // Kept for the next call's comparison: 0.40 now and 0.02 then means the same state was entered
    // again. That replays flash and shake but does not restart the blend.
    lastTime_ = driven ? a->timeInState() : 0;
    if (name != shownState_ || !posed_) {
        from_ = last_;  // ease out of wherever the body was; the very first pose is not eased
        blend_ = posed_ ? 0 : 1;
        shownState_ = name;
        posed_ = true;
        ownClock_ = 0;
    } else {
        ownClock_ += dt;
    }
    // Without an animator a held state runs on the figure's own clock, a cycle a second.
    const float normalized = driven ? a->normalizedTime() : ownClock_;
    const float seconds = driven ? a->timeInState() : ownClock_;
    blend_ = std::min(1.0f, blend_ + dt / kBlendSeconds);
    last_ = FigurePose::mix(from_, poseFor(name, normalized, seconds), blend_);

    posedLooks_ = *this;
    bodyLaidOut_ = false;
    body_.rightHand = FigureBody::grip(posedLooks_, last_);
    placeHand();
}

// Built at most once per pose, from the looks copied there, so fields changed since do not mix
// with an older pose. Before the first pose body_ is returned without a build.
const FigureBody& Figure::body() const {
    if (posed_ && !std::exchange(bodyLaidOut_, true)) body_.build(posedLooks_, last_);
    return body_;
}

void Figure::react(const std::string& entered, float dt) {
    const auto listed = [&](const std::vector<std::string>& list) {
        return !entered.empty() && std::find(list.begin(), list.end(), entered) != list.end();
    };
    // Both fade before the lists are checked, so a fresh hit shows at full strength 1 in its own
    // frame.
    flash_ = std::max(0.0f, flash_ - dt / kFlashSeconds);
    shake_ = std::max(0.0f, shake_ - dt / kShakeSeconds);
    if (sinceHit_ >= 0) sinceHit_ += dt;
    if (listed(flashOn)) {
        flash_ = 1;
        sinceHit_ = 0;
    }
    if (listed(shakeOn)) shake_ = 1;
}

void Figure::placeHand() {
    Transform* h = hand.get();
    // Writing the hand's pose to the figure's own transform would shift the figure itself on each
    // call.
    if (!h || h == &transform()) return;
    const glm::mat4 world = transform().worldMatrix() * body_.rightHand;
    h->setPosition(Vec3(world[3]));
    // quat_cast expects a pure rotation, so each axis is brought to length 1 first: a figure
    // scaled by 2 would have axes twice as long.
    h->setRotation(glm::normalize(glm::quat_cast(glm::mat3(glm::normalize(Vec3(world[0])), glm::normalize(Vec3(world[1])),
                                                           glm::normalize(Vec3(world[2]))))));
}

}  // namespace engine
