/*
 * Collects frame lengths in milliseconds and sums them up in one line; sorting a copy once serves
 * the median, the percentile and the worst.
 */
#include "engine/app/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace engine {

void FrameTimes::add(double seconds) {
    if (++seen_ <= kSkipped) return;
    ms_.push_back(seconds * 1000.0);
}

std::string FrameTimes::summary() const {
    if (ms_.empty()) return "no frame times: the run ended within its first " + std::to_string(kSkipped) + " frames";
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
    // Takes the rank rounded down, without interpolating: with 10 frames, 0.95 * 9 = 8.55 gives
    // index 8, the second worst. The list must not be empty, hence the early return.
    auto at = [&](double share) { return sorted[static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1))]; };
    char line[160];
    std::snprintf(line, sizeof line, "%zu frame%s, mean %.2f ms (%.1f fps), median %.2f, 95th percentile %.2f, worst %.2f ms",
                  sorted.size(), sorted.size() == 1 ? "" : "s", mean, mean > 0 ? 1000.0 / mean : 0.0, at(0.5), at(0.95), sorted.back());
    return line;
}

}  // namespace engine
