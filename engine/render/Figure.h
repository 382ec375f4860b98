// engine/render/Figure.h — a blocky humanoid (head, torso, upper and lower arms and legs)
// posed from its animation controller's current state and time in state. The pose is worked
// out in the frame's animation phase, window or not, and the hand anchor is moved to the posed
// right fist (position and the forearm's rotation), so a weapon held under it moves with it
// in headless runs too.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/render/FigureBody.h"

#include <string>
#include <vector>

namespace engine {

/// Its looks (height, bulk, colours, cap, jacket, coat, scars) are scene fields too.
class Figure : public Component, public BodyLooks {
public:
    Ref<Animator> animator;  ///< whose state poses the figure
    Ref<Transform> hand;     ///< follows the right hand, so a held weapon moves with it
    std::string state;       ///< the state to hold without an animator (menus, props)
    /// Entering one of these states (a hit taken) flashes the figure white, with a spark at its
    /// chest on the side it faces.
    std::vector<std::string> flashOn;
    /// Entering one of these (a heavy hit taken) also shakes the view a little while in sight.
    std::vector<std::string> shakeOn;
    /// The view must never lose this figure: whatever stands between it and the camera is
    /// drawn see-through while it is in the way.
    bool keepInSight = false;

    static constexpr float kBlendSeconds = 0.12f;  ///< a new state's pose eases in over this
    static constexpr float kFlashSeconds = 0.15f;
    static constexpr float kShakeSeconds = 0.25f;

    /// 1 as a flash begins, down to 0 after kFlashSeconds.
    float flash() const { return flash_; }
    /// 1 as a heavy hit lands, down to 0 after kShakeSeconds.
    float shake() const { return shake_; }
    /// Seconds since the last flash began; negative before the first one.
    float sinceHit() const { return sinceHit_; }

    /// The boxes as last posed, in the figure object's space. Laid out when first asked for
    /// after a pose (headless frames never ask: only the hand is needed there).
    const FigureBody& body() const;
    const std::string& poseState() const { return shownState_; }
    /// Poses now from the animator (or `state`); the animation phase calls it every frame.
    void pose(float dt);

    static void bind(Binding<Figure>& b);

private:
    void awake() override;
    void start() override { pose(0); }
    void animate(float dt) override { pose(dt); }
    void placeHand();
    void react(const std::string& entered, float dt);

    mutable FigureBody body_;
    mutable bool bodyLaidOut_ = false;
    BodyLooks posedLooks_;  // the looks as they were at the last pose
    FigurePose from_, last_;
    std::string shownState_;
    float blend_ = 1;
    bool posed_ = false;
    float ownClock_ = 0;
    float flash_ = 0, shake_ = 0, sinceHit_ = -1;
    float lastTime_ = 0;
};

}  // namespace engine
