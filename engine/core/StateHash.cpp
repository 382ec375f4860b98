/*
 * Folds a world's state into one 64-bit value. The typed adds end in the same xor-and-multiply
 * step per byte, so the order of the calls is part of the result. hashWorld feeds the engine's own
 * readings first and the runtime's hashers after them.
 */
#include "engine/core/StateHash.h"

#include "engine/core/Runtime.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace engine {

void StateHash::add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
        // Lowest byte first by shifting, so the result does not depend on the machine's byte
        // order.
        h_ ^= (v >> (i * 8)) & 0xffu;
        h_ *= 0x100000001b3ULL;
    }
}

void StateHash::add(double v) {
    // llround has no defined result for infinities or NaN, so they count as 0. Otherwise 1.2341
    // and 1.2344 both become 1234.
    if (!std::isfinite(v)) v = 0;
    add(static_cast<std::int64_t>(std::llround(v * 1000.0)));
}

void StateHash::add(Vec3 v) {
    add(v.x);
    add(v.y);
    add(v.z);
}

void StateHash::add(std::string_view text) {
    // The length goes in first, so "ab" then "c" differs from "a" then "bc".
    add(static_cast<std::uint64_t>(text.size()));
    for (unsigned char c : text) {
        h_ ^= c;
        h_ *= 0x100000001b3ULL;
    }
}

std::string StateHash::hex() const {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(h_));
    return buffer;
}

void StateHashers::add(std::string_view name, StateHasher hasher) {
    for (auto& h : list_)
        if (h.name == name) {
            // Replaced in place: the hasher keeps its turn in the order.
            h.hasher = std::move(hasher);
            return;
        }
    list_.push_back({std::string(name), std::move(hasher)});
}

void StateHashers::apply(Runtime& rt, StateHash& h) const {
    for (const auto& named : list_) named.hasher(rt, h);
}

std::string hashWorld(Runtime& rt) {
    StateHash h;
    h.add(rt.scene().name());
    h.add(static_cast<std::uint64_t>(rt.time.frameCount));
    h.add(rt.time.time);
    for (const auto& o : rt.scene().objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        h.add(o->name);
        h.add(o->transform().position());
    }
    rt.hashers.apply(rt, h);
    return h.hex();
}

}  // namespace engine
