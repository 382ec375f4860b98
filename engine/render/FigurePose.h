// engine/render/FigurePose.h — the joint angles of a blocky humanoid for an animation state
// at a moment of it. Angles in degrees: a positive swing moves a limb forward, a positive
// bend folds an elbow forward or a knee backward, a raise lifts an arm out to its side.
#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {

struct LimbPose {
    float swing = 0;  ///< shoulder or hip, forward
    float raise = 0;  ///< shoulder, out to the side
    float bend = 0;   ///< elbow (forward) or knee (backward)
};

struct FigurePose {
    Vec3 rootOffset{0};   ///< metres, in the figure's axes, as a fraction of its height
    float rootYaw = 0;    ///< spins the whole body (the special)
    float rootPitch = 0;  ///< tips the whole body about the feet: -90 lies on its back
    float rootRoll = 0;   ///< leans the whole body sideways (dodge)
    float lean = 0;       ///< torso forward
    float twist = 0;      ///< torso turned right
    float nod = 0;        ///< head forward
    LimbPose armL, armR, legL, legR;

    /// Component-wise blend, t in [0, 1].
    static FigurePose mix(const FigurePose& a, const FigurePose& b, float t);
};

/// The pose of `state` at `normalized` time in it (looping states run past 1, one per cycle)
/// after `seconds` in it. Unknown names stand idle, breathing.
FigurePose poseFor(std::string_view state, float normalized, float seconds);

}  // namespace engine
