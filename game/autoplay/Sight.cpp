/*
 * Turns the scene into one snapshot for the bot. Viewer::look() first brings its noted objects up
 * to date, then picks the live player, fills in fighters, things and buttons, and last judges what
 * is in view, which needs both the player and the filled lists. Noted objects may have gone or
 * been switched off since, so each pass tests them again before use. The clearWay functions stand
 * apart: they cast a single ray from the street and keep no state.
 */
#include "game/autoplay/Sight.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Meter.h"
#include "game/contract/Names.h"
#include "game/boss/IA_Gefe01.h"
#include "game/levels/Brujula.h"
#include "game/levels/Entrar.h"
#include "game/levels/MasDinero.h"
#include "game/levels/Recuperador.h"
#include "game/progress/DataAdminInGame.h"

namespace game::autoplay {
namespace {

using engine::GameObject;

float meterFraction(const engine::Meter* m) {
    // A missing meter or an empty range reads as 0, which also keeps the division below from
    // dividing by zero. A value of 30 on a meter from 20 to 120 gives 0.1.
    if (!m || m->maxValue <= m->minValue) return 0;
    return (m->value - m->minValue) / (m->maxValue - m->minValue);
}

// The wanted component of a noted object, or null when the object is gone, destroyed or inactive,
// so callers have one test to make.
template <class T>
T* live(const engine::Ref<GameObject>& r) {
    GameObject* o = r.get();
    if (!o || o->destroyed() || !o->activeInHierarchy()) return nullptr;
    return o->getComponent<T>();
}

engine::Vec3 flatForward(const GameObject& o) {
    engine::Vec3 f = o.transform().forward();
    f.y = 0;
    // Looking straight up or down leaves no flat direction to normalise, so +Z stands in.
    return glm::length(f) < 1e-4f ? engine::Vec3{0, 0, 1} : glm::normalize(f);
}

bool isDown(std::string_view pose) {
    return pose == anim::Muetro || pose == anim::Muerto;
}

/// A weapon in hand hangs somewhere under the fighter; one lying about has no such parent.
bool heldBy(const GameObject& thing, const GameObject& fighter) {
    // The climb goes all the way up, so a weapon hung deep in the fighter's skeleton still counts
    // as held.
    for (const engine::Transform* t = thing.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &fighter) return true;
    return false;
}

/// What a pickup looks like it gives: a heart, a star or a coin.
std::optional<PickupKind> pickupKind(const GameObject& o) {
    // A used pickup matches neither test and so leaves the list, even while its object still
    // stands.
    if (const auto* r = o.getComponent<Recuperador>(); r && !r->desactivado)
        return r->Vida ? PickupKind::Health : PickupKind::Charge;
    if (const auto* m = o.getComponent<MasDinero>(); m && !m->Usado) return PickupKind::Money;
    return std::nullopt;
}

// True when one is the other or sits anywhere above it, since a collider may be on a child or a
// parent of the thing looked for. Two children of one parent are not related.
bool related(const GameObject& a, const GameObject& b) {
    for (const engine::Transform* t = &a.transform(); t; t = t->parent())
        if (&t->gameObject() == &b) return true;
    for (const engine::Transform* t = &b.transform(); t; t = t->parent())
        if (&t->gameObject() == &a) return true;
    return false;
}

/// Whether the fighter sees `thing` at waist height: the first solid thing along the way is
/// the thing itself, a figure (figures do not hide what stands behind them), or lies beyond it.
bool inView(engine::Scene& s, const GameObject& fighter, const Thing& thing) {
    constexpr engine::Vec3 kWaist{0, 0.8f, 0};
    const engine::Vec3 from = fighter.transform().position() + kWaist;
    engine::Vec3 to = thing.position + kWaist;
    // Keeps the ray from diving into the ground: it ends at most half a metre below its start, so
    // for a thing 2 m lower it still ends 0.3 m above the fighter's own ground.
    to.y = std::max(to.y, from.y - 0.5f);
    const float far = glm::length(to - from);
    // Something this close counts as seen, and the division by `far` below never meets zero.
    if (far < 0.5f) return true;
    const engine::RaycastHit hit = engine::raycast(s, {from, (to - from) / far}, &fighter);
    // The half metre allows for the thing's own bulk: for one 6 m away, a hit beyond 5.5 m counts
    // as having reached it.
    if (!hit || hit.distance > far - 0.5f) return true;
    const engine::Collider& c = *hit.collider.get();
    const GameObject& o = c.gameObject();
    if (c.isTrigger() || (thing.object && related(o, *thing.object))) return true;
    if (o.compareTag(tags::Player) || o.compareTag(tags::Arma)) return true;
    return o.getComponent<engine::Animator>() != nullptr;
}

// Fallen fighters are not tested and keep the default `seen` of true.
void judgeView(engine::Scene& s, const GameObject& fighter, Sight& v) {
    for (Thing& t : v.enemies) t.seen = inView(s, fighter, t);
    for (Thing& t : v.weapons) t.seen = inView(s, fighter, t);
    for (Thing& t : v.pickups) t.seen = inView(s, fighter, t);
    for (Thing& t : v.breakables) t.seen = inView(s, fighter, t);
    if (v.exit) v.exit->seen = inView(s, fighter, *v.exit);
    if (v.compass) v.compass->seen = inView(s, fighter, *v.compass);
}

}  // namespace

float Sight::clearWay(engine::Runtime& rt, engine::Vec3 direction, float limit) {
    const GameObject* fighter = rt.scene().findWithTag(tags::Player);
    if (!fighter) return 0;
    return clearWayFrom(rt, fighter->transform().position(), direction, limit);
}

float Sight::clearWayFrom(engine::Runtime& rt, engine::Vec3 from, engine::Vec3 direction, float limit) {
    engine::Scene& s = rt.scene();
    const GameObject* fighter = s.findWithTag(tags::Player);
    direction.y = 0;
    if (!fighter || glm::length(direction) < 1e-4f) return 0;
    // From a little behind the middle of the body, so a wall the body already leans into counts.
    constexpr float kBehind = 0.3f;
    const engine::Vec3 way = glm::normalize(direction);
    // Only x and z come from `from`; the height is the fighter's own, so a spot elsewhere is
    // judged as if on the same level. The step back is taken off the result again: a hit 1 m from
    // the start leaves 0.7 m clear.
    const engine::Vec3 start = engine::Vec3{from.x, fighter->transform().position().y + 0.8f, from.z} - way * kBehind;
    const engine::RaycastHit hit = engine::raycast(s, {start, way}, fighter);
    // Getting exactly `limit` back means nothing blocks within it, which is why callers compare
    // with >=.
    if (!hit || hit.distance - kBehind > limit) return limit;
    const GameObject& o = hit.collider->gameObject();
    if (hit.collider->isTrigger() || o.getComponent<engine::Animator>() || o.compareTag(tags::Arma)) return limit;
    // A wall inside the step back would give a negative distance, so it reads as no room at all.
    return std::max(hit.distance - kBehind, 0.0f);
}

Sight Sight::look(engine::Runtime& rt) {
    Viewer viewer;
    return viewer.look(rt);
}

void Viewer::refresh(engine::Scene& s) {
    const auto& objects = s.objects();
    // Objects only join at the end; when the last one noted is gone, or another scene shows,
    // look through them all again.
    const bool same = scanned_ > 0 && scanned_ <= objects.size() && last_ && objects[scanned_ - 1].get() == last_.get();
    // A fresh Viewer empties the lists and sets the count to 0, so the loop below notes the whole
    // scene. Otherwise only the newcomers are noted: with 40 noted and 43 present, the last three.
    if (!same) {
        *this = Viewer{};
    }
    for (; scanned_ < objects.size(); ++scanned_) note(*objects[scanned_]);
    if (scanned_ > 0) last_.reset(objects[scanned_ - 1].get());
}

// Tags, names and components are read once, when the object is noted, and one object may join
// several lists. Whether it is active is left to each look, as that can change.
void Viewer::note(GameObject& o) {
    if (o.compareTag(tags::Player)) players_.emplace_back(&o);
    if (o.compareTag(tags::Fighter)) fighters_.emplace_back(&o);
    if (o.compareTag(tags::Arma)) weapons_.emplace_back(&o);
    if (o.getComponent<Recuperador>() || o.getComponent<MasDinero>() || o.getComponent<Entrar>() ||
        o.getComponent<Brujula>() || o.getComponent<DataAdminInGame>())
        things_.emplace_back(&o);
    if (o.getComponent<engine::Button>()) buttons_.emplace_back(&o);
    if (o.name == objects::MedidorDeSalud) health_.reset(&o);
    if (o.name == objects::MedidorDeGolpeEspecial) charge_.reset(&o);
}

void Viewer::lookAtFighters(Sight& v) const {
    for (const auto& r : fighters_) {
        GameObject* o = r.get();
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        const auto* a = o->getComponent<engine::Animator>();
        if (!a) {  // no figure of its own: a door or a target to break
            v.breakables.push_back({o->transform().position(), o});
            continue;
        }
        // The pose decides the list, so a fighter going down leaves `enemies`, the list that the
        // corner search and the swing watch read.
        Figure f{{o->transform().position(), o}, a->currentStateName(), flatForward(*o), o->getComponent<IA_Gefe01>() != nullptr};
        (isDown(f.pose) ? v.fallen : v.enemies).push_back(std::move(f));
    }
}

void Viewer::lookAtThings(const GameObject* fighter, Sight& v) const {
    for (const auto& r : weapons_) {
        GameObject* o = r.get();
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        // Without a fighter nothing can be held, so every live weapon counts as lying about.
        if (fighter && heldBy(*o, *fighter)) v.armed = true;
        else v.weapons.push_back({o->transform().position(), o});
    }
    for (const auto& r : things_) {
        GameObject* o = r.get();
        if (!o || o->destroyed() || !o->activeInHierarchy()) continue;
        if (auto kind = pickupKind(*o)) v.pickups.push_back({{o->transform().position(), o}, *kind});
        if (const auto* e = o->getComponent<Entrar>(); e && e->entrar) v.exit = Thing{o->transform().position(), o};
        // The mark is the compass's target, not the compass, so the view test later runs toward
        // the place pointed at.
        if (const auto* c = o->getComponent<Brujula>(); c && c->Target)
            v.compass = Thing{c->Target->position(), &c->Target->gameObject()};
        if (const auto* d = o->getComponent<DataAdminInGame>(); d && d->Panel && d->Panel->activeInHierarchy()) v.gameOver = true;
    }
}

void Viewer::lookAtButtons(Sight& v) const {
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {  // drawn last first
        const auto* b = live<engine::Button>(*it);
        if (!b || !b->interactable) continue;
        v.buttons.push_back({b->caption, b->gameObject().name, b->rect().centre, &b->gameObject()});
    }
}

Sight Viewer::look(engine::Runtime& rt) {
    engine::Scene& s = rt.scene();
    refresh(s);
    Sight v;
    v.scene = s.name();
    GameObject* fighter = nullptr;
    for (const auto& r : players_)
        if (GameObject* o = r.get(); o && !o->destroyed() && o->activeInHierarchy()) {
            fighter = o;
            break;
        }
    if (fighter) {
        v.fighting = true;
        v.player = fighter->transform().position();
        v.facing = fighter->transform().forward();
        if (const auto* a = fighter->getComponent<engine::Animator>()) v.playerPose = a->currentStateName();
        // A hidden or missing meter reads as 0 here, and the charge below then keeps its default
        // of 0.
        v.health = meterFraction(live<engine::Meter>(health_));
        if (const auto* m = live<engine::Meter>(charge_)) v.charge = m->value;
    }
    lookAtFighters(v);
    lookAtThings(fighter, v);
    lookAtButtons(v);
    // Has to come after the lists are filled. With no fighter there is nowhere to look from, and
    // everything keeps `seen` as true.
    if (fighter) judgeView(s, *fighter, v);
    return v;
}

}  // namespace game::autoplay
