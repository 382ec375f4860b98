// game/contract/Saturada.h — arithmetic on the whole numbers that scenes and saved files hold
// (money, health, lives, damage, a weapon's uses): any of them may be at a 32-bit limit, so a
// sum stops at the limit instead of wrapping round into the opposite sign.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// `a + b`, held within the 32-bit limits.
constexpr std::int32_t sumaSaturada(std::int32_t a, std::int64_t b) {
    using L = std::numeric_limits<std::int32_t>;
    // b itself may be near the 64-bit limits; clamp it first so the sum cannot overflow.
    const std::int64_t paso = std::clamp<std::int64_t>(b, std::int64_t{L::min()} * 2, std::int64_t{L::max()} * 2);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + paso, L::min(), L::max()));
}

/// `a - b`, held within the 32-bit limits.
constexpr std::int32_t restaSaturada(std::int32_t a, std::int32_t b) { return sumaSaturada(a, -std::int64_t{b}); }

}  // namespace game
