// engine/core/Time.h — frame time, time scale and the fixed physics step.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kPhysicsStep = 0.02f;      ///< seconds of game time per physics step
    static constexpr float kMaxFrameTime = 1.0f / 3;  ///< real seconds; longer frames are cut

    float deltaTime = 0;          ///< this frame's game time, seconds (real × scale)
    float unscaledDeltaTime = 0;  ///< this frame's real time, seconds
    float timeScale = 1;          ///< 0 stops waits, delayed calls and physics
    double time = 0;              ///< game seconds since start
    std::uint64_t frameCount = 0;

    /// The step time game code multiplies forces by.
    float fixedDeltaTime() const { return kPhysicsStep; }
};

}  // namespace engine
