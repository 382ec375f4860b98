#include "game/autoplay/Autoplay.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/PointerRouter.h"
#include "game/autoplay/Haven.h"
#include "game/contract/Names.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace game::autoplay {
namespace {

using engine::Vec3;

constexpr float kReach = 1.35f;  // centre to centre, m: inside the bare-hand reach
constexpr float kArmedReach = 1.6f;
constexpr float kRunBeyond = 5.0f;                     // m
constexpr float kLowHealth = 0.4f;                     // of the meter
constexpr float kSwingFacing = 0.9f;                   // cosine: the mark within about 25 degrees of the facing
constexpr float kSquare = 0.95f;                       // cosine: squared up well enough to stand and swing
constexpr float kSolidNear = 1.25f, kSolidFar = 1.7f;  // m from a door's middle to swing at it
constexpr double kBackOff = 0.35;                      // s
constexpr double kQuietBeforeDoors = 4;                // s without a fighter in view before a door is worth a swing
constexpr double kShutFor = 6;                         // s a wall with no way through sends the bot to a door
constexpr float kCrowd = 3.5f;                         // m: fighters this near are all kept busy
// Three fighters standing within this many metres at once: run off for a while, so that they
// string out by their speeds and come one or two at a time.
constexpr float kSurrounded = 3.5f;
constexpr int kTooMany = 3;
constexpr double kFleeFor = 2.5, kFleeRest = 1;  // s
constexpr float kFleeRoom = 6;                   // m of open street a break-away needs
constexpr float kFleeStop = 2.5f;                // m: a break-away ends this far short of a wall
constexpr float kLookAhead = 1.5f;               // m of open street wanted ahead of a step
constexpr float kRunRoom = 3.5f;                 // m of open street wanted ahead of a run
constexpr double kKeepSide = 2.5;                // s to keep sliding round the same side of a wall
constexpr float kSpecialCost = 25;
constexpr double kSwingEvery = 0.38;                // s: lets each swing of a combo start before the next press
constexpr double kPressEvery = 0.7;                 // s between button presses
constexpr float kCloser = 0.5f;                     // m nearer the mark that counts as progress
constexpr double kGiveUpMark = 4;                   // s without getting nearer a mark before trying another
constexpr double kGiveUpSwinging = 10;              // s of swings that none lands before trying another mark
constexpr double kShunFor = 20;                     // s a mark given up on is left alone
constexpr double kBlockWindow = 0.5;                // s over which a push must carry the fighter...
constexpr float kBlockedUnder = 0.4f;               // ...this far, m, or it counts as blocked
constexpr double kSidestep = 0.5;                   // s of stepping aside after a blocked push
constexpr int kBlockedTries = 3;                    // blocked pushes in a row before the mark is given up on
constexpr float kGapStep = 0.5f, kGapFarthest = 9;  // m along a wall to look for a way through it
constexpr float kGapBeyond = 2;                     // m of open street wanted past the wall
constexpr float kHalfBody = 0.4f;                   // m: half the fighter's width, for a gap it fits through
// Two fighters this near at once: make a stand in a corner, where they come from one side only;
// the stand lasts while two stay within the farther distance.
constexpr int kHoldCrowd = 2;
constexpr float kHoldNear = 6.5f, kHoldStay = 8;         // m
constexpr float kIntoHaven = 0.35f, kOutOfHaven = 1.0f;  // m from the corner's spot: in it, and no longer
constexpr float kHoldReach = kReach + 0.15f;             // m: nearer than this a fighter is fought from the corner
constexpr double kLookAgain = 1;                         // s between looks for a corner while on the way
constexpr double kWaitAtHaven = 4;                       // s in the corner with nobody in reach before drawing them on
constexpr double kDrawFor = 3;                           // s out of the corner to draw the fighters on
constexpr float kBackInto = 0.5f;                        // m off the corner's spot: step back into it while nobody is in reach
constexpr double kStalemate = 6;                         // s of swings from a corner that land nothing before leaving it
constexpr double kShunHaven = 40;                        // s a corner left that way is not taken again
constexpr double kReadyTie = 0.3;                        // s: fighters that may swing this near together are alike
constexpr double kDodgeFor = 0.3;                        // s of stepping out of a blow's way
constexpr float kDodgeRoom = 0.8f;                       // m of open ground a dodge needs

float flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool isLevel(std::string_view scene) { return scene.starts_with("Nivel"); }

/// The poses in which the fighter can neither step nor turn.
bool isBound(std::string_view pose) {
    for (std::string_view s : {anim::Golpe1, anim::Golpe2, anim::Golpe3, anim::Dano1, anim::GolpeArma1, anim::GolpeArma2, anim::GolpeArma3,
                               anim::Dano2, anim::GolpeEspecial, anim::RecojerArma, anim::Revivir, anim::Escudarse})
        if (pose == s) return true;
    return false;
}

bool isHurt(std::string_view pose) {
    return pose == anim::Dano1 || pose == anim::Dano2 || pose == anim::Golpeado;
}

/// The screen's buttons ranked: the ones that lead on first, those that lead away never.
int buttonRank(const ScreenButton& b) {
    std::string text = b.caption + " " + b.name;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto has = [&](std::string_view w) { return text.find(w) != std::string::npos; };
    for (std::string_view w : {"salir", "pausa", "anuncio", "comprar", "ajustes", "menu", "menú", "atras", "atrás", "volver", "back"})
        if (has(w)) return -1;
    for (std::string_view w : {"jugar", "empezar", "comenzar", "continuar", "siguiente", "seguir", "next", "play", ">"})
        if (has(w)) return 2;
    return 1;
}

std::string where(const Sight& v) {
    std::string s;
    for (const Figure& f : v.enemies) s += " " + f.pose + "@" + std::to_string(int(f.position.x)) + "," + std::to_string(int(f.position.z));
    for (const Thing& b : v.breakables) s += " door@" + std::to_string(int(b.position.x)) + "," + std::to_string(int(b.position.z));
    return s;
}

}  // namespace

void Autoplay::drive(engine::Runtime& rt, engine::PointerRouter& pointers) {
    clock_ += rt.time.unscaledDeltaTime;
    engine::Input& in = rt.input;
    in.setAxis(input::Joystick, input::Horizontal, 0);
    in.setAxis(input::Joystick, input::Vertical, 0);
    in.setButtonHeld(input::Run, false);
    if (outcome_) return;
    const Sight v = viewer_.look(rt);
    if (v.scene != scene_) enterScene(v);
    notice(v);
    checkGoal(v);
    if (outcome_) return;
    if (v.gameOver) {
        finish(kGameOver, "autoplay: game over in " + v.scene + ": no life left");
        return;
    }
    if (v.fighting) fight(rt, v);
    else pressButtons(rt, pointers, v);
    trace(v);
    if (clock_ - lastProgress_ > kPatience)
        finish(kStuck, "autoplay: stuck: no progress for " + std::to_string(static_cast<int>(kPatience)) +
                           " s of game time in " + v.scene + " (player at " + std::to_string(v.player.x) + ", " +
                           std::to_string(v.player.z) + ", " + std::to_string(v.enemies.size()) + " fighters standing" + where(v) + ")");
}

// CALLEJON_BOT_TRACE=1: a line every two seconds of what the bot sees and goes for.
void Autoplay::trace(const Sight& v) {
    static const bool on = [] { const char* e = std::getenv("CALLEJON_BOT_TRACE"); return e && *e == '1'; }();
    if (!on) return;
    if (v.fighting && v.health < tracedHealth_ - 1e-3f) {
        // Each blow taken: who stood near, in what pose, how far, and how squarely facing.
        std::string near;
        for (const Figure& f : v.enemies) {
            const float d = flat(f.position, v.player);
            if (d > 4) continue;
            Vec3 to = v.player - f.position;
            to.y = 0;
            const float aim = d > 1e-3f ? glm::dot(f.facing, to / d) : 1;
            char one[80];
            std::snprintf(one, sizeof one, " %s %.2fm aim %.2f", f.pose.c_str(), d, aim);
            near += one;
        }
        char line[120];
        std::snprintf(line, sizeof line, "bot hurt %.2fs at %.1f,%.1f health %.2f->%.2f pose %s:", clock_, v.player.x, v.player.z,
                      tracedHealth_, v.health, v.playerPose.c_str());
        engine::debugLog(line + near);
    }
    tracedHealth_ = v.fighting ? v.health : -1;
    if (clock_ < nextTrace_) return;
    nextTrace_ = clock_ + 2;
    char line[160];
    std::snprintf(line, sizeof line, "bot %.0fs %s at %.1f,%.1f health %.2f charge %.0f%s marks %.1f,%.1f%s:", clock_, v.scene.c_str(),
                  v.player.x, v.player.z, v.health, v.charge, v.armed ? " armed" : "", markAt_.x, markAt_.z,
                  v.playerPose.empty() ? "" : (" pose " + v.playerPose).c_str());
    std::string stand;
    if (haven_) stand = std::string(inHaven_ ? " in" : " to") + " corner " + std::to_string(int(std::round(haven_->x))) + "," + std::to_string(int(std::round(haven_->z)));
    engine::debugLog(line + where(v) + " swings " + std::to_string(swings_) + " landed " + std::to_string(landed_) + " dodges " +
                     std::to_string(dodges_) + stand);
}

void Autoplay::enterScene(const Sight& v) {
    if (start_.empty()) start_ = v.scene;
    else progress();
    if (isLevel(v.scene)) playedLevel_ = true;
    scene_ = v.scene;
    sceneSince_ = clock_;
    clearSince_ = -1;
    pressesHere_ = 0;
    pressedHere_.clear();
    markId_ = nullptr;
    shunned_.clear();
    nearest_.clear();
    lastHurt_.clear();
    fallenSeen_.clear();
    hurtSeen_.clear();
}

void Autoplay::finish(int code, std::string line) {
    outcome_ = code;
    verdict_ = std::move(line);
}

void Autoplay::checkGoal(const Sight& v) {
    if (v.scene == start_) {
        if (start_ == "Menu" && playedLevel_) finish(0, "autoplay: goal reached: back at Menu after the game");
        else if (!isLevel(start_) && start_ != "Menu" && v.fighting) {
            // A street without an exit: the goal is that no fighter is left standing.
            if (!v.enemies.empty() || !v.fallen.empty()) clearSince_ = -1;
            else if (sawEnemy_ && clearSince_ < 0) clearSince_ = clock_;
            if (clearSince_ >= 0 && clock_ - clearSince_ > 1.0) finish(0, "autoplay: goal reached: every fighter in " + start_ + " beaten");
        }
        return;
    }
    if (isLevel(start_)) finish(0, "autoplay: goal reached: " + v.scene + " after " + start_);
}

// What the bot remembers of a thing is keyed by its address; a thing gone from the street is
// forgotten at once, or a new one made later at the same address would inherit it.
void Autoplay::forgetGone(const Sight& v) {
    std::set<const void*> here;
    auto add = [&](const auto& things) {
        for (const Thing& t : things) here.insert(t.object);
    };
    add(v.enemies);
    add(v.fallen);
    add(v.breakables);
    add(v.weapons);
    add(v.pickups);
    if (v.exit) here.insert(v.exit->object);
    if (v.compass) here.insert(v.compass->object);
    auto prune = [&](auto& memory) {
        for (auto it = memory.begin(); it != memory.end();) {
            const void* key;
            if constexpr (requires { it->first; }) key = it->first;
            else key = *it;
            it = here.contains(key) ? std::next(it) : memory.erase(it);
        }
    };
    prune(shunned_);
    prune(nearest_);
    prune(lastHurt_);
    prune(fallenSeen_);
    prune(hurtSeen_);
    if (!here.contains(markId_)) markId_ = nullptr;
}

void Autoplay::notice(const Sight& v) {
    forgetGone(v);
    watch_.see(v, clock_);
    if (!v.enemies.empty()) sawEnemy_ = true;
    // A fighter in view that the bot has not given up on keeps doors waiting.
    for (const Figure& f : v.enemies)
        if (auto it = shunned_.find(f.object); f.seen && (it == shunned_.end() || it->second < clock_)) enemySeen_ = clock_;
    for (const Figure& f : v.fallen)
        if (fallenSeen_.insert(f.object).second) {
            ++beaten_;
            progress();
        }
    for (const Figure& f : v.enemies) {
        if (isHurt(f.pose)) {
            lastHurt_[f.object] = clock_;
            if (hurtSeen_.insert(f.object).second) {
                progress();
                ++landed_;
            }
        } else {
            hurtSeen_.erase(f.object);
        }
    }
}

/// In a crowd, the one to hit first: the one that may swing soonest, as its swings and blows
/// taken so far tell (each blow that lands sets a street fighter's clock back, so spreading
/// the blows keeps them all from swinging); of those that may swing now, the one hit longest ago.
const Figure* Autoplay::firstToStrike(const Sight& v, float within, bool seenOnly) const {
    const Figure* foe = nullptr;
    double soonest = 0, oldest = 0;
    for (const Figure& f : v.enemies) {
        if ((seenOnly && !f.seen) || flat(f.position, v.player) > within) continue;
        const double ready = watch_.readyIn(f, clock_);
        const auto it = lastHurt_.find(f.object);
        const double since = it == lastHurt_.end() ? -1e9 : it->second;
        if (!foe || ready < soonest - kReadyTie || (ready < soonest + kReadyTie && since < oldest)) {
            foe = &f;
            soonest = ready;
            oldest = since;
        }
    }
    return foe;
}

std::optional<Autoplay::Mark> Autoplay::choose(const Sight& v) const {
    // The nearest of `things` in view that passes `keep` and was not given up on lately.
    auto nearest = [&](const auto& things, auto&& keep) {
        const Thing* best = nullptr;
        for (const Thing& t : things) {
            if (!t.seen || !keep(t)) continue;
            if (auto it = shunned_.find(t.object); it != shunned_.end() && it->second > clock_) continue;
            if (!best || flat(t.position, v.player) < flat(best->position, v.player)) best = &t;
        }
        return best;
    };
    auto any = [](const Thing&) { return true; };
    auto mark = [](const Thing* t, bool fight, bool take) { return Mark{t->position, t->object, fight, take, false}; };
    auto solid = [](const Thing* t) { return Mark{t->position, t->object, true, false, true}; };
    const Thing* foe = firstToStrike(v, kCrowd, true);
    if (!foe) foe = nearest(v.enemies, any);
    const float foeDistance = foe ? flat(foe->position, v.player) : 1e9f;
    if (v.health < kLowHealth)
        if (const Thing* p = nearest(v.pickups, [](const Thing& t) { return static_cast<const Pickup&>(t).kind == PickupKind::Health; }))
            return mark(p, false, false);
    if (!v.armed && foeDistance > 4)
        if (const Thing* w = nearest(v.weapons, [&](const Thing& t) { return flat(t.position, v.player) < 8; })) return mark(w, false, true);
    if (foe) return mark(foe, true, false);
    if (const Thing* p = nearest(v.pickups, [&](const Thing& t) { return flat(t.position, v.player) < 6; })) return mark(p, false, false);
    auto open = [&](const std::optional<Thing>& t) {
        return t && t->seen && (!shunned_.contains(t->object) || shunned_.at(t->object) < clock_);
    };
    if (open(v.exit)) return mark(&*v.exit, false, false);
    if (open(v.compass)) return mark(&*v.compass, false, false);
    // Fighters pressing at a shut door from beyond it keep showing; a wall with no way through
    // it all the same says the door comes first.
    const bool quiet = clock_ - enemySeen_ > kQuietBeforeDoors || clock_ - shutAt_ < kShutFor;
    if (const Thing* b = nearest(v.breakables, any); b && quiet) return solid(b);
    // Nothing in view: what may lead on all the same, round what hides it: a door to break, the
    // exit, the compass's mark, a fighter out of sight.
    auto anywhere = [&](const auto& things) {
        const Thing* best = nullptr;
        for (const Thing& t : things)
            if (!best || flat(t.position, v.player) < flat(best->position, v.player)) best = &t;
        return best;
    };
    auto given = [&](const std::optional<Thing>& t) { return t && shunned_.contains(t->object) && shunned_.at(t->object) > clock_; };
    if (const Thing* b = anywhere(v.breakables); b && quiet) return solid(b);
    if (v.exit && !given(v.exit)) return mark(&*v.exit, false, false);
    if (v.compass && !given(v.compass)) return mark(&*v.compass, false, false);
    // The way on is shut and fighters still about: the door it is, all the same.
    if (const Thing* b = anywhere(v.breakables)) return solid(b);
    if (const Thing* f = anywhere(v.enemies)) return mark(f, true, false);
    if (v.exit) return mark(&*v.exit, false, false);
    if (v.compass) return mark(&*v.compass, false, false);
    return std::nullopt;
}

bool Autoplay::breakAway(engine::Runtime& rt, const Sight& v) {
    if (clock_ < fleeUntil_) {
        Vec3 away = v.player - fleeFrom_;
        away.y = 0;
        if (glm::length(away) < 1e-3f) away = Vec3{0, 0, -1};
        away = glm::normalize(away);
        // Turn short of whatever closes the way: running into a wall only pins the fighter to it.
        if (Sight::clearWay(rt, away, kFleeStop) < kFleeStop) {
            const auto way = openWay(rt, away, kFleeStop, 1);
            if (!way) {
                fleeUntil_ = clock_;
                return false;
            }
            away = *way;
            fleeFrom_ = v.player - away;
        }
        rt.input.setAxis(input::Joystick, input::Horizontal, away.x);
        rt.input.setAxis(input::Joystick, input::Vertical, away.z);
        rt.input.setButtonHeld(input::Run, true);
        return true;
    }
    Vec3 centre{0};
    int near = 0;
    for (const Figure& f : v.enemies)
        if (flat(f.position, v.player) < kSurrounded && !isHurt(f.pose)) {
            centre += f.position;
            ++near;
        }
    if (near < kTooMany || clock_ < fleeAgain_) return false;
    // Away from the crowd, but never into a wall: there they would pin the fighter to it.
    const auto way = openWay(rt, v.player - centre / static_cast<float>(near), kFleeRoom, 1);
    if (!way) return false;
    fleeFrom_ = v.player - *way;
    fleeUntil_ = clock_ + kFleeFor;
    fleeAgain_ = fleeUntil_ + kFleeRest;
    return true;
}

/// The way nearest to `wanted` with `room` metres of open street ahead, turning first to
/// `side` (+1 or -1) at each angle.
std::optional<Vec3> Autoplay::openWay(engine::Runtime& rt, Vec3 wanted, float room, float side) {
    const float base = std::atan2(wanted.x, wanted.z);
    for (float turn : {0.0f, 0.6f, 1.2f, 1.8f, 2.5f})
        for (float s : {side, -side}) {
            const float a = base + s * turn;
            const Vec3 way{std::sin(a), 0, std::cos(a)};
            if (Sight::clearWay(rt, way, room) >= room) return way;
            if (turn == 0) break;
        }
    return std::nullopt;
}

/// A crowd near: into the nearest corner and fight whoever comes in reach from there, the
/// one whose swing clock has run longest first. Fighters that hang back are drawn on by
/// stepping out for a moment.
bool Autoplay::holdHaven(engine::Runtime& rt, const Sight& v) {
    if (clock_ < drawUntil_) return false;
    // Low, with a heart in view: that first, whatever stands about.
    if (v.health < kLowHealth && std::any_of(v.pickups.begin(), v.pickups.end(), [&](const Pickup& p) {
            return p.seen && p.kind == PickupKind::Health && !shunned_.contains(p.object);
        })) {
        leaveHaven(0);
        return false;
    }
    // The boss's combos pin a fighter against walls: it is met in the open.
    int near = 0;
    bool boss = false;
    for (const Figure& f : v.enemies)
        if (f.seen && flat(f.position, v.player) < (haven_ ? kHoldStay : kHoldNear)) {
            ++near;
            boss = boss || f.boss;
        }
    if (near < kHoldCrowd || boss) {
        leaveHaven(0);
        return false;
    }
    const float off = haven_ ? flat(v.player, *haven_) : 1e9f;
    inHaven_ = off < kIntoHaven || (inHaven_ && off < kOutOfHaven);
    if (!inHaven_ && clock_ >= havenLook_) {
        std::erase_if(shunnedHavens_, [&](const auto& s) { return s.second < clock_; });
        std::vector<Vec3> avoid;
        for (const auto& s : shunnedHavens_) avoid.push_back(s.first);
        haven_ = findHaven(rt, v, haven_, avoid);
        havenLook_ = clock_ + kLookAgain;
        standSince_ = clock_;
    }
    if (!haven_) return false;
    fleeUntil_ = -1;
    if (inHaven_) return standInHaven(rt, v, off);
    // On the way the bot runs past them: a stand in the open is what it avoids.
    const Mark m{*haven_, &haven_, false, false, false};
    markAt_ = m.at;
    steer(rt, v, m);
    rt.input.setButtonHeld(input::Run, true);
    return true;
}

bool Autoplay::standInHaven(engine::Runtime& rt, const Sight& v, float off) {
    const Figure* foe = firstToStrike(v, kHoldReach, false);
    if (landed_ != standLanded_ || !foe) {
        standLanded_ = landed_;
        standSince_ = clock_;
    }
    if (foe && clock_ - standSince_ > kStalemate) {
        // Swinging from here and landing nothing (a corner that hides them, or one they cannot
        // be reached in): another corner for a good while.
        shunnedHavens_.emplace_back(*haven_, clock_ + kShunHaven);
        leaveHaven(kDrawFor);
        return false;
    }
    if (foe) {
        waitingSince_ = -1;
        const Mark m{foe->position, foe->object, true, false, false};
        markAt_ = m.at;
        steer(rt, v, m);
        swing(rt, v, m);
        return true;
    }
    if (waitingSince_ < 0) waitingSince_ = clock_;
    if (clock_ - waitingSince_ > kWaitAtHaven) {
        leaveHaven(kDrawFor);
        return false;
    }
    if (off > kBackInto) {  // pushed off the spot by the last exchange: back into it
        const Mark m{*haven_, &haven_, false, false, false};
        markAt_ = m.at;
        steer(rt, v, m);
    } else {
        faceNearest(rt, v);
    }
    return true;
}

/// Ends a stand; `drawFor` seconds of fighting in the open follow.
void Autoplay::leaveHaven(double drawFor) {
    if (drawFor > 0) drawUntil_ = clock_ + drawFor;
    haven_.reset();
    inHaven_ = false;
    waitingSince_ = -1;
}

void Autoplay::faceNearest(engine::Runtime& rt, const Sight& v) {
    const Figure* nearest = nullptr;
    for (const Figure& f : v.enemies)
        if (!nearest || flat(f.position, v.player) < flat(nearest->position, v.player)) nearest = &f;
    if (nearest) face(rt, v, nearest->position);
}

/// Turns toward `at` with the least step: the stick only while far off its way.
void Autoplay::face(engine::Runtime& rt, const Sight& v, Vec3 at) {
    Vec3 to = at - v.player;
    to.y = 0;
    if (glm::length(to) < 1e-3f) return;
    to = glm::normalize(to);
    const Vec3 facing = glm::normalize(Vec3{v.facing.x, 0, v.facing.z} + Vec3{0, 0, 1e-6f});
    if (glm::dot(facing, to) > kSwingFacing) return;
    rt.input.setAxis(input::Joystick, input::Horizontal, to.x);
    rt.input.setAxis(input::Joystick, input::Vertical, to.z);
}

/// A fighter close by winding up a swing at the fighter: out of its way, back from a light
/// blow (it reaches no farther than arm's length) or across the line of a heavy one.
bool Autoplay::dodge(engine::Runtime& rt, const Sight& v) {
    if (clock_ >= dodgeUntil_) {
        if (isBound(v.playerPose)) return false;
        const Figure* f = watch_.windingUp(v, clock_);
        if (!f) return false;
        Vec3 back = v.player - f->position;
        back.y = 0;
        back = glm::length(back) > 1e-3f ? glm::normalize(back) : -f->facing;
        Vec3 across{f->facing.z, 0, -f->facing.x};
        if (glm::dot(across, back) < 0) across = -across;
        const Vec3 first = SwingWatch::isHeavy(f->pose) ? glm::normalize(across + back * 0.3f) : back;
        const auto way = openWay(rt, first, kDodgeRoom, 1);
        if (!way) return false;
        dodgeWay_ = *way;
        dodgeUntil_ = clock_ + kDodgeFor;
        ++dodges_;
    }
    rt.input.setAxis(input::Joystick, input::Horizontal, dodgeWay_.x);
    rt.input.setAxis(input::Joystick, input::Vertical, dodgeWay_.z);
    rt.input.setButtonHeld(input::Run, true);
    return true;
}

void Autoplay::fight(engine::Runtime& rt, const Sight& v) {
    if (dodge(rt, v)) return;
    if (holdHaven(rt, v)) return;
    if (breakAway(rt, v)) return;
    const auto mark = choose(v);
    if (!mark) return;
    const float d = flat(mark->at, v.player);
    const float reach = (v.armed ? kArmedReach : kReach) + 0.3f;
    const bool swinging = mark->fight && d < reach;
    auto hurt = [&] {
        for (const Figure& f : v.enemies)
            if (f.object == mark->id) return isHurt(f.pose);
        return false;
    };
    markAt_ = mark->at;
    // Getting nearer a mark than ever before counts as progress; coming back to it does not.
    auto [best, first] = nearest_.try_emplace(mark->id, d);
    if (mark->id != markId_) {
        markId_ = mark->id;
        markSince_ = clock_;
    }
    if (!first && d < best->second - kCloser) {
        progress();
        best->second = d;
        markSince_ = clock_;
    } else if (swinging && hurt()) {
        markSince_ = clock_;
    } else if (clock_ - markSince_ > (swinging ? kGiveUpSwinging : kGiveUpMark)) {
        // Something stands in the way (a door still shut, a wall): try another mark for a while.
        shunned_[mark->id] = clock_ + kShunFor;
        markId_ = nullptr;
    }
    steer(rt, v, *mark);
    if (mark->fight || mark->take) swing(rt, v, *mark);
}

void Autoplay::steer(engine::Runtime& rt, const Sight& v, const Mark& m) {
    Vec3 to = m.at - v.player;
    to.y = 0;
    const float d = glm::length(to);
    if (d < 1e-4f) return;
    to /= d;
    const float reach = v.armed ? kArmedReach : kReach;
    const float facing = glm::dot(glm::normalize(Vec3{v.facing.x, 0, v.facing.z} + Vec3{0, 0, 1e-6f}), to);
    const bool inReach = (m.fight || m.take) && d < (m.take ? 0.6f : m.solid ? kSolidFar
                                                                             : reach);
    if (m.solid && (d < kSolidNear || backOffUntil_ > clock_)) {
        // Too close to a door: a step back before the next swing, so none pushes into it.
        if (backOffUntil_ < clock_) backOffUntil_ = clock_ + kBackOff;
        to = -to;
    } else if (inReach && facing > kSquare) {  // squared up: stand still and swing
        windowFrom_ = v.player;
        windowStart_ = clock_;
        return;
    }
    // Pushing without getting anywhere (a crate, a wall, a crowd): step aside for a moment,
    // and after a few tries leave the mark for another; never lean on a wall for long.
    if (clock_ - windowStart_ >= kBlockWindow) {
        const bool blocked = flat(v.player, windowFrom_) < kBlockedUnder;
        blockedTries_ = blocked ? blockedTries_ + 1 : 0;
        windowFrom_ = v.player;
        windowStart_ = clock_;
        if (blocked) sidestepUntil_ = clock_ + kSidestep;
        if (blockedTries_ >= kBlockedTries) {
            shunned_[m.id] = clock_ + kShunFor;
            blockedTries_ = 0;
        }
    }
    const bool sidestepping = sidestepUntil_ > clock_;
    if (sidestepping) to = (blockedTries_ % 2 ? 1.0f : -1.0f) * Vec3{to.z, 0, -to.x};
    // A wall or crate between here and the mark: slide along it the way nearest the mark (round
    // the end of a wall, through a gap), rather than lean on it.
    const float before = m.solid ? d - 1.0f : d;
    // Once round one side of a wall, keep to that side for a while, or the bot swings from one
    // end of the wall to the other and never gets round either.
    if (Sight::clearWay(rt, to, kLookAhead) < std::min(before, kLookAhead)) {
        if (slideUntil_ < clock_) slideSide_ = 0;
        const bool far = !sidestepping && d >= kRunBeyond;
        const auto gap = far ? gapWay(rt, v, to) : std::nullopt;
        if (far && !gap) shutAt_ = clock_;
        if (gap) to = *gap;
        else if (auto way = openWay(rt, to, kLookAhead, slideSide_ != 0 ? slideSide_ : 1.0f)) {
            if (slideSide_ == 0) slideSide_ = (to.x * way->z - to.z * way->x) >= 0 ? -1.0f : 1.0f;
            slideUntil_ = clock_ + kKeepSide;
            to = *way;
        }
    }
    const bool openRoad = Sight::clearWay(rt, to, kRunRoom) >= kRunRoom;
    engine::Input& in = rt.input;
    in.setAxis(input::Joystick, input::Horizontal, to.x);
    in.setAxis(input::Joystick, input::Vertical, to.z);
    in.setButtonHeld(input::Run, d > kRunBeyond && !inReach && !sidestepping && blockedTries_ == 0 && openRoad);
}

/// A wall across the way to a mark some steps off: the nearest place along it (as a player
/// sees the wall and its openings) from which the way ahead is open for the whole body, a step
/// past the wall; the way there. Looked for on the side of the last gap first, so the bot
/// keeps to it rather than swinging from one end of the wall to the other.
std::optional<Vec3> Autoplay::gapWay(engine::Runtime& rt, const Sight& v, Vec3 to) {
    const Vec3 along{to.z, 0, -to.x};
    const float need = Sight::clearWay(rt, to, kLookAhead) + kGapBeyond;
    auto fits = [&](Vec3 at) {
        for (float w : {-kHalfBody, 0.0f, kHalfBody})
            if (Sight::clearWayFrom(rt, at + along * w, to, need) < need) return false;
        return true;
    };
    float reachable[2];  // how far the fighter can walk along the wall, each way
    for (int i = 0; i < 2; ++i) reachable[i] = Sight::clearWay(rt, along * (i ? -gapSide_ : gapSide_), kGapFarthest + kHalfBody);
    for (float o = kGapStep; o <= kGapFarthest; o += kGapStep)
        for (int i = 0; i < 2; ++i) {
            const float side = i ? -gapSide_ : gapSide_;
            if (o + kHalfBody > reachable[i] || !fits(v.player + along * (side * o))) continue;
            gapSide_ = side;
            return along * side;
        }
    return std::nullopt;
}

void Autoplay::swing(engine::Runtime& rt, const Sight& v, const Mark& m) {
    const float d = flat(m.at, v.player);
    const float reach = m.take ? 0.9f : m.solid ? kSolidFar + 0.1f
                                                : (v.armed ? kArmedReach : kReach) + 0.2f;
    if (d > reach || clock_ < nextSwing_ || backOffUntil_ > clock_) return;
    // A blow goes where the fighter faces: only swing at what stands in front.
    Vec3 to = m.at - v.player;
    to.y = 0;
    const Vec3 facing = glm::normalize(Vec3{v.facing.x, 0, v.facing.z} + Vec3{0, 0, 1e-6f});
    if (m.fight && d > 0.3f && glm::dot(facing, to / d) < kSwingFacing) return;
    if (m.fight && !v.armed && v.charge >= kSpecialCost && clock_ >= nextSpecial_) {
        rt.input.pressButton(input::Special);
        nextSpecial_ = clock_ + 3.0;
        nextSwing_ = clock_ + 0.8;
        return;
    }
    rt.input.pressButton(input::Attack);
    ++swings_;
    nextSwing_ = clock_ + (m.take ? 1.0 : kSwingEvery);
}

void Autoplay::pressButtons(engine::Runtime& rt, engine::PointerRouter& pointers, const Sight& v) {
    if (clock_ < nextPress_ || clock_ - sceneSince_ < 0.5) return;
    const ScreenButton* best = nullptr;
    int bestRank = 0;
    for (const ScreenButton& b : v.buttons) {
        int rank = buttonRank(b);
        if (rank < 0) continue;
        if (pressedHere_.contains(b.name) && rank < 2) rank = 0;  // tried already and nothing moved on
        if (rank > bestRank) {
            best = &b;
            bestRank = rank;
        }
    }
    if (!best) return;
    pointers.down(rt.scene(), 0, best->centre);
    pointers.up(rt.scene(), 0, best->centre);
    pressedHere_.insert(best->name);
    nextPress_ = clock_ + kPressEvery;
    if (++pressesHere_ <= 40) progress();
}

}  // namespace game::autoplay
