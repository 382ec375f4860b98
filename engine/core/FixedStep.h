// engine/core/FixedStep.h — how many 60 Hz logic frames a stretch of real time covers.
// The game's rules step once per logic frame (turn smoothing, the follow camera, enemy clocks),
// so they run at 60 Hz whatever the display draws at: a slow display gets several logic frames
// per drawn frame, a fast one some drawn frames with none. A stall longer than kMostSteps frames
// is cut there, so a slow device never spirals into running ever more frames to catch up.
#pragma once

#include <cstdint>

namespace engine {

class FixedStep {
public:
    static constexpr int kRate = 60;       ///< logic frames per real second
    static constexpr int kMostSteps = 20;  ///< a third of a second, like the longest frame
    static constexpr float kSeconds = 1.0f / kRate;

    /// Adds `realSeconds` (negative counts as none) and returns the logic frames now due.
    int take(double realSeconds);
    /// Real time owed to the next logic frame, in seconds (under one step).
    double owed() const;
    /// Logic frames dropped after stalls since the start.
    std::int64_t dropped() const { return dropped_; }

private:
    // Real time in units of 1/(kRate × 10⁶) s, so a step is exactly 10⁶ units and nothing drifts.
    static constexpr std::int64_t kStepUnits = 1000000;
    std::int64_t owed_ = 0;
    std::int64_t dropped_ = 0;
};

}  // namespace engine
