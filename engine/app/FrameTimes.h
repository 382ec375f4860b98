// engine/app/FrameTimes.h — how long the frames of a windowed run took, from the start of one
// frame to the start of the next (the game's frame, the drawing and the buffer swap): the
// figures `callejon --fps` prints at the end.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FrameTimes {
public:
    /// One frame of `seconds`; the first frames of a run (the scene's loading) are not kept.
    void add(double seconds);
    /// "N frames, mean X ms (Y fps), median, 95th percentile, worst"; a line saying none were
    /// measured when the run was too short.
    std::string summary() const;

    static constexpr int kSkipped = 10;  ///< frames left out at the start

private:
    std::vector<double> ms_;
    int seen_ = 0;
};

}  // namespace engine
