#include "game/autoplay/Sight.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Meter.h"
#include "game/contract/Names.h"
#include "game/levels/Brujula.h"
#include "game/levels/Entrar.h"
#include "game/levels/MasDinero.h"
#include "game/levels/Recuperador.h"
#include "game/progress/DataAdminInGame.h"

namespace game::autoplay {
namespace {

using engine::GameObject;

float meterFraction(engine::Scene& s, std::string_view name) {
    const GameObject* o = s.find(name);
    const auto* m = o ? o->getComponent<engine::Meter>() : nullptr;
    if (!m || m->maxValue <= m->minValue) return 0;
    return (m->value - m->minValue) / (m->maxValue - m->minValue);
}

float meterValue(engine::Scene& s, std::string_view name) {
    const GameObject* o = s.find(name);
    const auto* m = o ? o->getComponent<engine::Meter>() : nullptr;
    return m ? m->value : 0;
}

bool isDown(std::string_view pose) {
    return pose == anim::Muetro || pose == anim::Muerto;
}

/// A weapon in hand hangs somewhere under the fighter; one lying about has no such parent.
bool heldBy(const GameObject& thing, const GameObject& fighter) {
    for (const engine::Transform* t = thing.transform().parent(); t; t = t->parent())
        if (&t->gameObject() == &fighter) return true;
    return false;
}

/// What a pickup looks like it gives: a heart, a star or a coin.
std::optional<PickupKind> pickupKind(const GameObject& o) {
    if (const auto* r = o.getComponent<Recuperador>(); r && !r->desactivado)
        return r->Vida ? PickupKind::Health : PickupKind::Charge;
    if (const auto* m = o.getComponent<MasDinero>(); m && !m->Usado) return PickupKind::Money;
    return std::nullopt;
}

void lookAtFighters(engine::Scene& s, Sight& v) {
    for (GameObject* o : s.findAllWithTag(tags::Fighter)) {
        const auto* a = o->getComponent<engine::Animator>();
        if (!a) {  // no figure of its own: a door or a target to break
            v.breakables.push_back({o->transform().position(), o});
            continue;
        }
        Figure f{{o->transform().position(), o}, a->currentStateName()};
        (isDown(f.pose) ? v.fallen : v.enemies).push_back(std::move(f));
    }
}

void lookAtThings(engine::Scene& s, const GameObject* fighter, Sight& v) {
    for (GameObject* o : s.findAllWithTag(tags::Arma)) {
        if (fighter && heldBy(*o, *fighter)) v.armed = true;
        else v.weapons.push_back({o->transform().position(), o});
    }
    for (const auto& o : s.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        if (auto kind = pickupKind(*o)) v.pickups.push_back({{o->transform().position(), o.get()}, *kind});
        if (const auto* e = o->getComponent<Entrar>(); e && e->entrar) v.exit = Thing{o->transform().position(), o.get()};
        if (const auto* c = o->getComponent<Brujula>(); c && c->Target)
            v.compass = Thing{c->Target->position(), &c->Target->gameObject()};
        if (const auto* d = o->getComponent<DataAdminInGame>(); d && d->Panel && d->Panel->activeInHierarchy()) v.gameOver = true;
    }
}

void lookAtButtons(engine::Scene& s, Sight& v) {
    const auto& objects = s.objects();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const GameObject& o = **it;
        if (o.destroyed() || !o.activeInHierarchy()) continue;
        const auto* b = o.getComponent<engine::Button>();
        if (!b || !b->interactable) continue;
        v.buttons.push_back({b->caption, o.name, b->rect().centre, &o});
    }
}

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
    to.y = std::max(to.y, from.y - 0.5f);
    const float far = glm::length(to - from);
    if (far < 0.5f) return true;
    const engine::RaycastHit hit = engine::raycast(s, {from, (to - from) / far}, &fighter);
    if (!hit || hit.distance > far - 0.5f) return true;
    const engine::Collider& c = *hit.collider.get();
    const GameObject& o = c.gameObject();
    if (c.isTrigger() || (thing.object && related(o, *thing.object))) return true;
    if (o.compareTag(tags::Player) || o.compareTag(tags::Arma)) return true;
    return o.getComponent<engine::Animator>() != nullptr;
}

void judgeView(engine::Scene& s, const GameObject& fighter, Sight& v) {
    for (Thing& t : v.enemies) t.seen = inView(s, fighter, t);
    for (Thing& t : v.weapons) t.seen = inView(s, fighter, t);
    for (Thing& t : v.pickups) t.seen = inView(s, fighter, t);
    for (Thing& t : v.breakables) t.seen = inView(s, fighter, t);
    if (v.exit) v.exit->seen = inView(s, fighter, *v.exit);
    if (v.compass) v.compass->seen = inView(s, fighter, *v.compass);
}

} // namespace

float Sight::clearWay(engine::Runtime& rt, engine::Vec3 direction, float limit) {
    engine::Scene& s = rt.scene();
    const GameObject* fighter = s.findWithTag(tags::Player);
    direction.y = 0;
    if (!fighter || glm::length(direction) < 1e-4f) return 0;
    // From a little behind the middle of the body, so a wall the body already leans into counts.
    constexpr float kBehind = 0.3f;
    const engine::Vec3 way = glm::normalize(direction);
    const engine::Vec3 from = fighter->transform().position() + engine::Vec3{0, 0.8f, 0} - way * kBehind;
    const engine::RaycastHit hit = engine::raycast(s, {from, way}, fighter);
    if (!hit || hit.distance - kBehind > limit) return limit;
    const GameObject& o = hit.collider->gameObject();
    if (hit.collider->isTrigger() || o.getComponent<engine::Animator>() || o.compareTag(tags::Arma)) return limit;
    return std::max(hit.distance - kBehind, 0.0f);
}

Sight Sight::look(engine::Runtime& rt) {
    engine::Scene& s = rt.scene();
    Sight v;
    v.scene = s.name();
    GameObject* fighter = s.findWithTag(tags::Player);
    if (fighter) {
        v.fighting = true;
        v.player = fighter->transform().position();
        v.facing = fighter->transform().forward();
        if (const auto* a = fighter->getComponent<engine::Animator>()) v.playerPose = a->currentStateName();
        v.health = meterFraction(s, objects::MedidorDeSalud);
        v.charge = meterValue(s, objects::MedidorDeGolpeEspecial);
    }
    lookAtFighters(s, v);
    lookAtThings(s, fighter, v);
    lookAtButtons(s, v);
    if (fighter) judgeView(s, *fighter, v);
    return v;
}

} // namespace game::autoplay
