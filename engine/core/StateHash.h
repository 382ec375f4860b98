// engine/core/StateHash.h — one number for the state of a running world, so two runs of the
// same input can be compared at a glance (replays, determinism tests). The engine adds what
// every scene has (its name, the game clock, where each live object stands); the game adds
// its own readings through hashers (health, money, mission counters).
#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

class StateHash {
public:
    void add(std::uint64_t v);
    void add(std::int64_t v) { add(static_cast<std::uint64_t>(v)); }
    void add(int v) { add(static_cast<std::int64_t>(v)); }
    void add(bool v) { add(static_cast<std::uint64_t>(v)); }
    /// Reals count to the thousandth, so the last bits of a sum do not decide the hash.
    void add(float v) { add(static_cast<double>(v)); }
    void add(double v);
    void add(Vec3 v);
    void add(std::string_view text);
    void add(const char* text) { add(std::string_view(text)); }

    std::uint64_t value() const { return h_; }
    /// 16 lower-case hex digits.
    std::string hex() const;

private:
    std::uint64_t h_ = 0xcbf29ce484222325ULL;  // FNV-1a
};

/// What the game adds to a world's hash.
using StateHasher = std::function<void(Runtime&, StateHash&)>;

/// The hashers of one runtime (Runtime::hashers), in the order they were added.
class StateHashers {
public:
    /// Adds a hasher for every later `hashWorld`; one name replaces the last.
    void add(std::string_view name, StateHasher hasher);
    void apply(Runtime& rt, StateHash& h) const;

private:
    struct Named {
        std::string name;
        StateHasher hasher;
    };
    std::vector<Named> list_;
};

/// The scene's name, the frame count and game clock, each live active object's name and
/// world position in creation order, then every hasher of the runtime in order.
std::string hashWorld(Runtime& rt);

}  // namespace engine
