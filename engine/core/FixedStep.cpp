#include "engine/core/FixedStep.h"

#include <cmath>

namespace engine {

int FixedStep::take(double realSeconds) {
    if (!(realSeconds > 0)) return 0;  // also NaN
    // A day of real time at most in one call: far beyond any stall, and no overflow.
    const double capped = std::fmin(realSeconds, 86400.0);
    owed_ += std::llround(capped * kRate * static_cast<double>(kStepUnits));
    std::int64_t due = owed_ / kStepUnits;
    owed_ -= due * kStepUnits;
    if (due > kMostSteps) {
        dropped_ += due - kMostSteps;
        due = kMostSteps;
    }
    return static_cast<int>(due);
}

double FixedStep::owed() const { return static_cast<double>(owed_) / (kRate * static_cast<double>(kStepUnits)); }

}  // namespace engine
