#include "game/autoplay/Sight.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Meter.h"
#include "game/contract/Names.h"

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

std::optional<PickupKind> pickupKind(std::string_view name) {
    if (name.starts_with("PickupVida")) return PickupKind::Health;
    if (name.starts_with("PickupPoder")) return PickupKind::Charge;
    if (name.starts_with("PickupDinero")) return PickupKind::Money;
    return std::nullopt;
}

void lookAtFighters(engine::Scene& s, Sight& v) {
    for (GameObject* o : s.findAllWithTag(tags::Fighter)) {
        const auto* a = o->getComponent<engine::Animator>();
        if (!a) {  // no figure of its own: a door or a target to break
            v.breakables.push_back(o->transform().position());
            continue;
        }
        Figure f{o->transform().position(), a->currentStateName(), o};
        (isDown(f.pose) ? v.fallen : v.enemies).push_back(std::move(f));
    }
}

void lookAtThings(engine::Scene& s, const GameObject* fighter, Sight& v) {
    for (GameObject* o : s.findAllWithTag(tags::Arma)) {
        if (fighter && heldBy(*o, *fighter)) v.armed = true;
        else v.weapons.push_back(o->transform().position());
    }
    for (const auto& o : s.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        if (auto kind = pickupKind(o->name)) v.pickups.push_back({*kind, o->transform().position()});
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

} // namespace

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
    return v;
}

} // namespace game::autoplay
