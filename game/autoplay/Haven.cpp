#include "game/autoplay/Haven.h"

#include <algorithm>
#include <cmath>

namespace game::autoplay {
namespace {

using engine::Vec3;

constexpr int kWays = 16;
constexpr float kFarthest = 12;      // m: walls farther than this are not worth the walk
constexpr float kStandOff = 0.45f;   // m from a wall to the fighter's middle, standing against it
constexpr float kWallThere = 0.8f;   // m: a wall this near the corner's spot still closes that side
constexpr float kStep = 1.5f;        // m of open ground that makes a way out
constexpr int kMostOpen = 6;         // of sixteen ways: more and it is no corner
constexpr int kFewestOpen = 3;       // fewer and it is a slot too narrow to swing from
constexpr float kTaken = 1.2f;       // m: a fighter this near the spot stands in it
constexpr float kAcross = 1.0f;      // m: a fighter this near the way there stands across it
constexpr float kAcrossCost = 4;     // m added for each fighter across the way
constexpr float kNearerCost = 2.5f;  // m added for each fighter nearer the spot than the fighter
constexpr float kBetterBy = 3;       // m cheaper that another corner must be to turn to it

float flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

Vec3 way(int i) {
    const float a = 6.2831853f * static_cast<float>(i) / kWays;
    return {std::sin(a), 0, std::cos(a)};
}

float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab{b.x - a.x, 0, b.z - a.z};
    const float len2 = ab.x * ab.x + ab.z * ab.z;
    const float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.z - a.z) * ab.z) / len2, 0.0f, 1.0f) : 0.0f;
    return flat(p, Vec3{a.x + ab.x * t, 0, a.z + ab.z * t});
}

/// What walking to `spot` costs, in metres, or a negative number when it cannot be taken.
float cost(engine::Runtime& rt, const Sight& v, Vec3 spot) {
    const float d = flat(v.player, spot);
    if (d > 0.3f && Sight::clearWayFrom(rt, v.player, spot - v.player, d) < d - 0.3f) return -1;
    float c = d;
    for (const Figure& f : v.enemies) {
        if (flat(f.position, spot) < kTaken) return -1;
        if (distanceToSegment(f.position, v.player, spot) < kAcross) c += kAcrossCost;
        else if (flat(f.position, spot) < d) c += kNearerCost;
    }
    return c;
}

}  // namespace

int openWays(engine::Runtime& rt, Vec3 at) {
    int open = 0;
    for (int i = 0; i < kWays; ++i)
        if (Sight::clearWayFrom(rt, at, way(i), kStep) >= kStep) ++open;
    return open;
}

std::optional<Vec3> findHaven(engine::Runtime& rt, const Sight& v, std::optional<Vec3> kept) {
    std::optional<Vec3> best;
    float bestCost = 0;
    if (kept) {
        const float c = cost(rt, v, *kept);
        if (c >= 0) {
            best = kept;
            bestCost = c - kBetterBy;
        }
    }
    for (int i = 0; i < kWays; ++i) {
        // Up to a wall, then along it each way to where another wall meets it.
        const Vec3 to = way(i);
        const float d = Sight::clearWayFrom(rt, v.player, to, kFarthest);
        if (d >= kFarthest) continue;
        const Vec3 atWall = v.player + to * std::max(d - kStandOff, 0.0f);
        for (float side : {1.0f, -1.0f}) {
            const Vec3 along = Vec3{to.z, 0, -to.x} * side;
            const float a = Sight::clearWayFrom(rt, atWall, along, kFarthest);
            if (a >= kFarthest) continue;
            const Vec3 spot = atWall + along * std::max(a - kStandOff, 0.0f);
            // The first wall may have ended before the second one: then this is no corner.
            if (Sight::clearWayFrom(rt, spot, to, kWallThere) >= kWallThere) continue;
            if (const int open = openWays(rt, spot); open > kMostOpen || open < kFewestOpen) continue;
            const float c = cost(rt, v, spot);
            if (c < 0 || (best && c >= bestCost)) continue;
            best = spot;
            bestCost = c;
        }
    }
    return best;
}

}  // namespace game::autoplay
