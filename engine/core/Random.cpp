#include "engine/core/Random.h"

namespace engine {

int Random::range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Draw on a closed grid so that both ends can come out.
    constexpr std::uint64_t steps = (1ULL << 24);
    const auto k = std::uniform_int_distribution<std::uint64_t>(0, steps)(engine_);
    return min + (max - min) * static_cast<float>(static_cast<double>(k) / steps);
}

}  // namespace engine
