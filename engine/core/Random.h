// engine/core/Random.h — the game's one seedable random source.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static constexpr std::uint64_t kDefaultSeed = 0x43616c6c65ULL;
    explicit Random(std::uint64_t seed = kDefaultSeed) : engine_(seed) {}
    void seed(std::uint64_t s) { engine_.seed(s); }

    /// A whole number in [min, max): the upper bound is excluded; min when max ≤ min.
    int range(int min, int max);
    /// A real number in [min, max]: both ends included.
    float range(float min, float max);
    /// A real number in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
