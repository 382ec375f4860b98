/*
 * Works out joint angles by formula from a state name and a moment in it, keeping nothing between
 * calls. poseFor wraps or clamps the time, then picks one pose function. Most moves start from
 * guard(0) and push joints away from it by weights from pulse or ramp, so one number from 0 to 1
 * drives several joints together. FigurePose::mix blends two finished poses, whatever made them.
 */
#include "engine/render/FigurePose.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTau = 6.2831853f;

// Eases in and out: 0.25 gives 0.156, 0.5 gives 0.5. The clamp lets ramp hold 0 before its span
// and 1 after it; without it t = 1.5 would fall back to 0.
float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
/// 0 → 1 over [a, b].
float ramp(float t, float a, float b) { return smooth((t - a) / (b - a)); }
/// Rises over [a, b], holds, falls over [c, d].
float pulse(float t, float a, float b, float c, float d) { return ramp(t, a, b) * (1 - ramp(t, c, d)); }
float lerpf(float a, float b, float t) { return a + (b - a) * t; }

LimbPose mixLimb(const LimbPose& a, const LimbPose& b, float t) {
    return {lerpf(a.swing, b.swing, t), lerpf(a.raise, b.raise, t), lerpf(a.bend, b.bend, t)};
}

// guard(0) has no breath in it: left arm 18, 8, 55 and right arm 14, 8, 60. Other poses repeat
// these numbers as their start values, so a change here must be made there too, or those moves
// begin with a jump.
FigurePose guard(float seconds) {
    FigurePose p;
    const float breath = std::sin(seconds * 2.2f);
    p.armL = {18 + 3 * breath, 8, 55};
    p.armR = {14 - 3 * breath, 8, 60};
    p.legL = {4, 0, 6};
    p.legR = {-4, 0, 6};
    p.twist = -8;
    p.rootOffset.y = -0.004f * (1 + breath);
    return p;
}

FigurePose gait(float phase, float legAmp, float armAmp, float knee, float elbow, float lean, float bob) {
    FigurePose p;
    const float s = std::sin(phase * kTau);
    // Each knee bends for half the cycle and the halves never overlap. The 0.6 radian shift puts
    // the left knee's deepest bend near phase 0.6, while that leg trails behind the body.
    p.legL = {legAmp * s, 0, knee * std::max(0.0f, -std::cos(phase * kTau - 0.6f))};
    p.legR = {-legAmp * s, 0, knee * std::max(0.0f, std::cos(phase * kTau - 0.6f))};
    p.armL = {-armAmp * s, 6, elbow};
    p.armR = {armAmp * s, 6, elbow};
    p.lean = lean;
    p.twist = 6 * s;
    p.rootOffset.y = bob * std::abs(std::cos(phase * kTau));
    return p;
}

FigurePose punch(float t, bool right, float reachTwist) {
    FigurePose p = guard(0);
    // The fist is drawn back first, the shoulder turned away: the wind-up an opponent reads.
    const float cock = pulse(t, 0.0f, 0.12f, 0.15f, 0.3f);
    const float out = pulse(t, 0.15f, 0.38f, 0.6f, 0.95f);
    LimbPose& arm = right ? p.armR : p.armL;
    // The inner blends draw the arm back and the outer ones throw it out, so out wins where they
    // overlap. Right arm swing and bend: 14 and 60 at rest, -25 and 110 at t = 0.12, 88 and 4 at t
    // = 0.38.
    arm = {lerpf(lerpf(arm.swing, -25, cock), 88, out), lerpf(arm.raise, 4, out), lerpf(lerpf(arm.bend, 110, cock), 4, out)};
    // The punching side's shoulder comes forward: a right jab turns the torso left.
    p.twist = lerpf(lerpf(-8, right ? 20.0f : -20.0f, cock), right ? -reachTwist : reachTwist, out);
    p.lean = -6 * cock + 8 * out;
    p.legL.swing = 14 * out;
    p.legR.swing = -10 * out;
    return p;
}

FigurePose hook(float t) {
    FigurePose p = guard(0);
    const float wind = pulse(t, 0.0f, 0.2f, 0.3f, 0.45f);
    const float hit = pulse(t, 0.25f, 0.45f, 0.65f, 0.95f);
    p.armL = {lerpf(lerpf(18, -20, wind), 70, hit), lerpf(lerpf(8, 40, wind), 75, hit), lerpf(55, 95, hit)};
    p.twist = -8 - 25 * wind + 45 * hit;
    p.lean = 6 * hit;
    return p;
}

FigurePose kick(float t) {
    FigurePose p = guard(0);
    const float chamber = pulse(t, 0.0f, 0.25f, 0.55f, 0.9f);
    const float extend = pulse(t, 0.25f, 0.42f, 0.55f, 0.8f);
    // The knee is folded to 90 at t = 0.25, straight by 0.42, and folds again on the way back
    // because extend fades sooner than chamber.
    p.legR = {95 * chamber, 0, 90 * chamber * (1 - extend)};
    p.legL = {-10 * chamber, 0, 12 * chamber};
    p.lean = -14 * chamber;
    p.armL.swing += 20 * chamber;
    p.armR.swing -= 25 * chamber;
    return p;
}

FigurePose weaponSwing(float t, int which) {
    FigurePose p = guard(0);
    const float wind = pulse(t, 0.0f, 0.25f, 0.3f, 0.5f);
    const float hit = pulse(t, 0.3f, 0.5f, 0.7f, 1.0f);
    switch (which) {
    case 1:  // a flat swing from the right
        p.armR = {lerpf(30, 85, hit), lerpf(70, 10, hit) * (wind + hit > 0 ? 1 : 0) + 10, lerpf(60, 10, hit)};
        p.twist = 40 * wind - 50 * hit;
        break;
    case 2:  // back the other way
        p.armR = {lerpf(20, 80, std::max(wind, hit)), 10 + 50 * hit, lerpf(80, 20, hit)};
        p.twist = -45 * wind + 45 * hit;
        break;
    default:  // overhead, down onto the target
        // The factor 1 - hit removes the raised arm as the blow's own angles come in: swing goes
        // from 170 at t = 0.25 to 55 at t = 0.5.
        p.armR = {lerpf(20, 170, wind) * (1 - hit) + 55 * hit, 10, lerpf(60, 30, wind) * (1 - hit) + 5 * hit};
        p.armL.swing = lerpf(18, 60, hit);
        p.lean = -10 * wind + 22 * hit;
        break;
    }
    p.legL.swing = 12 * hit;
    p.legR.swing = -12 * hit;
    return p;
}

FigurePose special(float t) {
    FigurePose p = guard(0);
    const float spread = pulse(t, 0.0f, 0.2f, 0.8f, 1.0f);
    p.armL = {20, lerpf(8, 88, spread), lerpf(55, 5, spread)};
    p.armR = {20, lerpf(8, 88, spread), lerpf(60, 5, spread)};
    // A full turn ends facing the way it began; the hop spans the same 0.15 to 0.85, highest at
    // 0.5.
    p.rootYaw = 360 * ramp(t, 0.15f, 0.85f);
    p.rootOffset.y = 0.12f * std::sin(std::clamp((t - 0.15f) / 0.7f, 0.0f, 1.0f) * 3.14159f);
    p.legL.bend = 30 * spread;
    p.legR.bend = 30 * spread;
    return p;
}

FigurePose flinch(float t, float strength) {
    FigurePose p = guard(0);
    const float k = pulse(t, 0.0f, 0.15f, 0.4f, 1.0f) * strength;
    p.lean = -18 * k;
    p.nod = -20 * k;
    p.armL = {lerpf(18, -10, k), lerpf(8, 35, k), lerpf(55, 20, k)};
    p.armR = {lerpf(14, -10, k), lerpf(8, 35, k), lerpf(60, 20, k)};
    p.rootOffset.z = -0.08f * k;
    p.legL.swing = 15 * k;
    p.legR.bend = 25 * k;
    return p;
}

FigurePose lying(float down) {
    FigurePose p;
    p.rootPitch = -90 * down;
    // Tipping about the feet brings the body's middle down to ground level; 0.07 of the height is
    // half the torso's depth at bulk 1, which lifts the back onto the ground.
    p.rootOffset.y = 0.07f * down;
    p.lean = -10 * down;
    p.armL = {lerpf(0, 150, down), lerpf(10, 40, down), 20};
    p.armR = {lerpf(0, 130, down), lerpf(10, 55, down), 30};
    p.legL = {lerpf(0, 10, down), 0, 10};
    p.legR = {lerpf(0, -5, down), 0, 25};
    p.nod = -15 * down;
    return p;
}

FigurePose pickUp(float t) {
    FigurePose p = guard(0);
    const float down = pulse(t, 0.0f, 0.45f, 0.55f, 1.0f);
    p.legL = {lerpf(4, 75, down), 0, lerpf(6, 110, down)};
    p.legR = {lerpf(-4, 60, down), 0, lerpf(6, 100, down)};
    // Folding shortens the left leg by about 0.21 of the height and the right by 0.17, so the hips
    // drop 0.2 to keep the feet near the ground.
    p.rootOffset.y = -0.2f * down;
    p.lean = 45 * down;
    p.armR = {lerpf(14, 70, down), 10, lerpf(60, 5, down)};
    return p;
}

FigurePose dodge(float t) {
    FigurePose p = guard(0);
    const float k = pulse(t, 0.0f, 0.3f, 0.6f, 1.0f);
    p.rootRoll = -22 * k;
    p.rootOffset.x = -0.25f * k;
    p.legL = {0, 0, 40 * k};
    p.legR = {0, 0, 20 * k};
    p.lean = 15 * k;
    return p;
}

FigurePose block(float t) {
    FigurePose p = guard(0);
    // A ramp, not a pulse: the arms stay up from a quarter of the state until it is left.
    const float k = ramp(t, 0.0f, 0.25f);
    p.armL = {lerpf(18, 75, k), lerpf(8, 20, k), lerpf(55, 120, k)};
    p.armR = {lerpf(14, 75, k), lerpf(8, 20, k), lerpf(60, 120, k)};
    p.lean = 8 * k;
    p.nod = 12 * k;
    p.legL.bend = 20 * k;
    p.legR.bend = 20 * k;
    return p;
}

}  // namespace

// Angles blend as plain numbers with no wrap: halfway between yaw 0 and 360 is 180. A field added
// to FigurePose needs its own line here, or the result keeps its default.
FigurePose FigurePose::mix(const FigurePose& a, const FigurePose& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    FigurePose p;
    p.rootOffset = a.rootOffset + (b.rootOffset - a.rootOffset) * t;
    p.rootYaw = lerpf(a.rootYaw, b.rootYaw, t);
    p.rootPitch = lerpf(a.rootPitch, b.rootPitch, t);
    p.rootRoll = lerpf(a.rootRoll, b.rootRoll, t);
    p.lean = lerpf(a.lean, b.lean, t);
    p.twist = lerpf(a.twist, b.twist, t);
    p.nod = lerpf(a.nod, b.nod, t);
    p.armL = mixLimb(a.armL, b.armL, t);
    p.armR = mixLimb(a.armR, b.armR, t);
    p.legL = mixLimb(a.legL, b.legL, t);
    p.legR = mixLimb(a.legR, b.legR, t);
    return p;
}

FigurePose poseFor(std::string_view s, float n, float seconds) {
    // A one-shot move holds its last pose when its time runs over (1.7 gives 1); a gait keeps only
    // the fraction (2.25 gives 0.25).
    const float once = std::clamp(n, 0.0f, 1.0f);
    const float cycle = n - std::floor(n);
    if (s == "Caminar") return gait(cycle, 28, 22, 35, 25, 3, 0.015f);
    if (s == "Correr") return gait(cycle, 48, 45, 75, 85, 14, 0.04f);
    if (s == "Golpe1") return punch(once, true, 30);
    if (s == "Golpe2") return hook(once);
    if (s == "Golpe3") return kick(once);
    if (s == "GolpeArma1") return weaponSwing(once, 1);
    if (s == "GolpeArma2") return weaponSwing(once, 2);
    if (s == "GolpeArma3") return weaponSwing(once, 3);
    if (s == "GolpeEspecial") return special(once);
    if (s == "Dano1") return flinch(once, 0.6f);
    if (s == "Dano2" || s == "Golpeado") return flinch(once, 1.0f);
    if (s == "Muerto" || s == "Muetro") return lying(ramp(once, 0.0f, 0.45f));
    if (s == "Revivir") return lying(1 - ramp(once, 0.1f, 0.9f));
    if (s == "RecojerArma") return pickUp(once);
    if (s == "Esquivar") return dodge(once);
    if (s == "Escudarse") return block(once);
    return guard(seconds);
}

}  // namespace engine
