#include "game/autoplay/SwingWatch.h"

#include "game/contract/Names.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game::autoplay {
namespace {

constexpr float kLightReach = 1.3f;  // m centre to centre: a light blow reaches no farther
constexpr float kHeavyReach = 2.5f;  // m: a heavy one goes along the line of its eyes
constexpr float kAimed = 0.7f;       // cosine: facing the fighter closely enough to strike it
// A light blow lands a fifth of a second after its swing begins, a heavy one two fifths:
// seen later than this, it has landed or missed already.
constexpr double kLightComing = 0.15, kHeavyComing = 0.32;  // s
// Street fighters swing again one to three seconds after a swing, and three after a blow
// that lands on them.
constexpr double kAfterSwing = 1, kAfterHurt = 3;  // s

}  // namespace

bool SwingWatch::isSwing(std::string_view pose) { return pose == anim::Golpe1 || pose == anim::Golpe2 || pose == anim::Golpe3; }

bool SwingWatch::isHeavy(std::string_view pose) { return pose == anim::Golpe3; }

void SwingWatch::see(const Sight& v, double now) {
    std::set<const void*> here;
    for (const Figure& f : v.enemies) {
        here.insert(f.object);
        auto [it, first] = seen_.try_emplace(f.object);
        Seen& s = it->second;
        if (first || s.pose != f.pose) {
            s.pose = f.pose;
            s.since = now;
            if (isSwing(f.pose)) s.swung = now;
            if (f.pose == anim::Dano1 || f.pose == anim::Dano2) s.hurt = now;  // the blow that sets its clock back
        }
    }
    std::erase_if(seen_, [&](const auto& e) { return !here.contains(e.first); });
}

const Figure* SwingWatch::windingUp(const Sight& v, double now) const {
    const Figure* nearest = nullptr;
    float nearestAt = 0;
    for (const Figure& f : v.enemies) {
        const auto it = seen_.find(f.object);
        if (it == seen_.end() || !isSwing(f.pose)) continue;
        const bool heavy = isHeavy(f.pose);
        const double coming = heavy ? kHeavyComing : kLightComing;
        if (now - it->second.since > coming) continue;
        engine::Vec3 to = v.player - f.position;
        to.y = 0;
        const float d = std::hypot(to.x, to.z);
        if (d > (heavy ? kHeavyReach : kLightReach) || (d > 1e-3f && glm::dot(f.facing, to / d) < kAimed)) continue;
        if (!nearest || d < nearestAt) {
            nearest = &f;
            nearestAt = d;
        }
    }
    return nearest;
}

double SwingWatch::readyIn(const Figure& f, double now) const {
    const auto it = seen_.find(f.object);
    if (it == seen_.end()) return 0;
    const double ready = std::max(it->second.swung + kAfterSwing, it->second.hurt + kAfterHurt);
    return std::max(ready - now, 0.0);
}

}  // namespace game::autoplay
