#include "game/autoplay/Haven.h"

#include <algorithm>
#include <cmath>

namespace game::autoplay {
namespace {

using engine::Vec3;

constexpr int kWays = 16;
constexpr float kFarthest = 12;       // m: walls farther than this are not worth the walk
constexpr float kStandOff = 0.38f;    // m from a wall to the fighter's middle, standing against it
constexpr float kWallThere = 0.8f;    // m: a wall this near the corner's spot still closes that side
constexpr float kStep = 1.5f;         // m of open ground that makes a way out
constexpr int kMostOpen = 6;          // of sixteen ways: more and it is no corner
constexpr int kFewestOpen = 3;        // fewer and it is a slot too narrow to swing from
constexpr float kHalfWidth = 0.3f;    // m: half the fighter's width
constexpr float kSpread = 0.15f;      // side offset per metre of the rays that find a wall's run
constexpr float kTaken = 0.75f;       // m: a fighter this near the spot stands in it
constexpr float kAcross = 1.0f;       // m: a fighter this near the way there stands across it
constexpr float kAcrossCost = 4;      // m added for each fighter across the way
constexpr float kNearerCost = 2.5f;   // m added for each fighter nearer the spot than the fighter
constexpr float kBetterBy = 3;        // m cheaper that another corner must be to turn to it
constexpr float kAvoidWithin = 1.5f;  // m from a corner given up on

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

struct Wall {
    Vec3 hit{0};  ///< where the way met it, on the ground
    Vec3 out{0};  ///< flat, out of the wall toward where the way came from
};

/// The wall met going from `from` along `to`, with which way it faces: two more rays either
/// side of the first give its run, so a wall met at a slant is followed along its own line.
std::optional<Wall> wallAhead(engine::Runtime& rt, Vec3 from, Vec3 to) {
    const float d = Sight::clearWayFrom(rt, from, to, kFarthest);
    if (d >= kFarthest) return std::nullopt;
    Wall w{from + to * d, -to};
    const Vec3 side{to.z, 0, -to.x};
    const Vec3 a = glm::normalize(to + side * kSpread), b = glm::normalize(to - side * kSpread);
    const float da = Sight::clearWayFrom(rt, from, a, kFarthest), db = Sight::clearWayFrom(rt, from, b, kFarthest);
    if (da >= kFarthest || db >= kFarthest) return w;
    const Vec3 run = (from + a * da) - (from + b * db);
    if (glm::length(run) < 1e-3f) return w;
    Vec3 out = glm::normalize(Vec3{run.z, 0, -run.x});
    if (glm::dot(out, to) > 0) out = -out;
    if (glm::dot(out, -to) > 0.5f) w.out = out;  // a ragged edge reads as no line: keep the ray's own way
    return w;
}

/// Whether a wall stands across `to` a step from `at` for the whole width of the body.
bool closedWide(engine::Runtime& rt, Vec3 at, Vec3 to) {
    const Vec3 side{to.z, 0, -to.x};
    for (float w : {-kHalfWidth, 0.0f, kHalfWidth})
        if (Sight::clearWayFrom(rt, at + side * w, to, kWallThere) >= kWallThere) return false;
    return true;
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

std::optional<Vec3> findHaven(engine::Runtime& rt, const Sight& v, std::optional<Vec3> kept, const std::vector<Vec3>& avoid) {
    auto avoided = [&](Vec3 spot) { return std::any_of(avoid.begin(), avoid.end(), [&](Vec3 a) { return flat(a, spot) < kAvoidWithin; }); };
    std::optional<Vec3> best;
    float bestCost = 0;
    if (kept && !avoided(*kept)) {
        const float c = cost(rt, v, *kept);
        if (c >= 0) {
            best = kept;
            bestCost = c - kBetterBy;
        }
    }
    for (int i = 0; i < kWays; ++i) {
        // Up to a wall, then along it each way to where another wall meets it.
        const auto first = wallAhead(rt, v.player, way(i));
        if (!first) continue;
        const Vec3 atWall = first->hit + first->out * kStandOff;
        for (float side : {1.0f, -1.0f}) {
            const Vec3 along = Vec3{first->out.z, 0, -first->out.x} * side;
            const float a = Sight::clearWayFrom(rt, atWall, along, kFarthest);
            if (a >= kFarthest) continue;
            const Vec3 spot = atWall + along * std::max(a - kStandOff, 0.0f);
            // Both walls close the spot for the whole width of the body: where the first wall
            // ends short of the second, or a slot opens between them, it is no corner.
            if (!closedWide(rt, spot, -first->out) || !closedWide(rt, spot, along)) continue;
            if (avoided(spot)) continue;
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
