#include "game/autoplay/Autoplay.h"

#include "engine/core/Runtime.h"
#include "engine/ui/PointerRouter.h"
#include "game/contract/Names.h"

#include <algorithm>
#include <cmath>

namespace game::autoplay {
namespace {

using engine::Vec3;

constexpr float kReach = 1.35f;         // centre to centre, m: inside the bare-hand reach
constexpr float kArmedReach = 1.6f;
constexpr float kRunBeyond = 5.0f;      // m
constexpr float kLowHealth = 0.4f;      // of the meter
constexpr float kSpecialCost = 25;
constexpr double kSwingEvery = 0.38;    // s: lets each swing of a combo start before the next press
constexpr double kPressEvery = 0.7;     // s between button presses
constexpr float kCloser = 0.5f;         // m nearer the mark that counts as progress

float flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

bool isLevel(std::string_view scene) { return scene.starts_with("Nivel"); }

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

} // namespace

void Autoplay::drive(engine::Runtime& rt, engine::PointerRouter& pointers) {
    clock_ += rt.time.unscaledDeltaTime;
    engine::Input& in = rt.input;
    in.setAxis(input::Joystick, input::Horizontal, 0);
    in.setAxis(input::Joystick, input::Vertical, 0);
    in.setButtonHeld(input::Run, false);
    if (outcome_) return;
    const Sight v = Sight::look(rt);
    if (v.scene != scene_) enterScene(v);
    notice(v);
    checkGoal(v);
    if (outcome_) return;
    if (v.fighting) fight(rt, v);
    else pressButtons(rt, pointers, v);
    if (clock_ - lastProgress_ > kPatience)
        finish(kStuck, "autoplay: stuck: no progress for " + std::to_string(static_cast<int>(kPatience)) +
                           " s of game time in " + v.scene + " (player at " + std::to_string(v.player.x) + ", " +
                           std::to_string(v.player.z) + ", " + std::to_string(v.enemies.size()) + " fighters standing)");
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

void Autoplay::notice(const Sight& v) {
    if (!v.enemies.empty()) sawEnemy_ = true;
    for (const Figure& f : v.fallen)
        if (fallenSeen_.insert(f.object).second) {
            ++beaten_;
            progress();
        }
    for (const Figure& f : v.enemies) {
        if (isHurt(f.pose)) {
            if (hurtSeen_.insert(f.object).second) progress();
        } else {
            hurtSeen_.erase(f.object);
        }
    }
}

std::optional<Autoplay::Mark> Autoplay::choose(const Sight& v) const {
    auto nearest = [&](const std::vector<Vec3>& at) -> std::optional<Vec3> {
        std::optional<Vec3> best;
        for (const Vec3& p : at)
            if (!best || flat(p, v.player) < flat(*best, v.player)) best = p;
        return best;
    };
    const Figure* foe = nullptr;
    for (const Figure& f : v.enemies)
        if (!foe || flat(f.position, v.player) < flat(foe->position, v.player)) foe = &f;
    const float foeDistance = foe ? flat(foe->position, v.player) : 1e9f;
    if (v.health < kLowHealth) {
        std::vector<Vec3> health;
        for (const Pickup& p : v.pickups)
            if (p.kind == PickupKind::Health) health.push_back(p.position);
        if (auto p = nearest(health)) return Mark{*p, &v.pickups, false, false};
    }
    if (!v.armed && foeDistance > 4) {
        if (auto w = nearest(v.weapons); w && flat(*w, v.player) < 8) return Mark{*w, &v.weapons, false, true};
    }
    if (foe) return Mark{foe->position, foe->object, true, false};
    std::vector<Vec3> near;
    for (const Pickup& p : v.pickups)
        if (flat(p.position, v.player) < 6) near.push_back(p.position);
    if (auto p = nearest(near)) return Mark{*p, &v.pickups, false, false};
    if (v.exit) return Mark{*v.exit, &v.exit, false, false};
    if (v.compass) return Mark{*v.compass, &v.compass, false, false};
    if (auto b = nearest(v.breakables)) return Mark{*b, &v.breakables, true, false};
    return std::nullopt;
}

void Autoplay::fight(engine::Runtime& rt, const Sight& v) {
    const auto mark = choose(v);
    if (!mark) return;
    const float d = flat(mark->at, v.player);
    if (mark->id != markId_) {
        markId_ = mark->id;
        bestDistance_ = d;
    } else if (d < bestDistance_ - kCloser) {
        bestDistance_ = d;
        progress();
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
    const bool inReach = (m.fight || m.take) && d < (m.take ? 0.6f : reach);
    if (inReach && facing > 0.95f) {  // squared up: stand still and swing
        pushedSince_ = -1;
        return;
    }
    // Pushing without getting anywhere (a crate, a wall, a crowd): step aside for a moment.
    if (pushedSince_ < 0 || flat(v.player, pushedFrom_) > 0.3f) {
        pushedSince_ = clock_;
        pushedFrom_ = v.player;
    } else if (clock_ - pushedSince_ > 1.0 && sidestepUntil_ < clock_) {
        sidestepUntil_ = clock_ + 0.6;
        pushedSince_ = clock_;
    }
    if (sidestepUntil_ > clock_) to = Vec3{to.z, 0, -to.x};
    engine::Input& in = rt.input;
    in.setAxis(input::Joystick, input::Horizontal, to.x);
    in.setAxis(input::Joystick, input::Vertical, to.z);
    in.setButtonHeld(input::Run, d > kRunBeyond && !inReach);
}

void Autoplay::swing(engine::Runtime& rt, const Sight& v, const Mark& m) {
    const float d = flat(m.at, v.player);
    const float reach = m.take ? 0.9f : (v.armed ? kArmedReach : kReach) + 0.2f;
    if (d > reach || clock_ < nextSwing_) return;
    if (m.fight && !v.armed && v.charge >= kSpecialCost && clock_ >= nextSpecial_) {
        rt.input.pressButton(input::Special);
        nextSpecial_ = clock_ + 3.0;
        nextSwing_ = clock_ + 0.8;
        return;
    }
    rt.input.pressButton(input::Attack);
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

} // namespace game::autoplay
