#include "game/levels/MasDinero.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Send.h"
#include "game/contract/Names.h"

namespace game {

void MasDinero::bind(engine::Binding<MasDinero>& b) {
    b.field("usuario", &MasDinero::usuario)
        .field("Dinero", &MasDinero::Dinero)
        .field("rb", &MasDinero::rb)
        .field("col", &MasDinero::col)
        .field("Usado", &MasDinero::Usado);
}

namespace {
constexpr float kAntesDeIrse = 0.5f;  // s from being taken to being removed
}  // namespace

void MasDinero::start() {
    engine::GameObject* u = scene().find(objects::Usuario);
    usuario = u ? &u->transform() : nullptr;
    if (!u) engine::debugLog("MasDinero on '" + gameObject().name + "': no object named '" + std::string(objects::Usuario) + "'; its money cannot be paid");
    rb = gameObject().getComponent<engine::RigidBody>();
    col = gameObject().getComponent<engine::SphereCollider>();
}

void MasDinero::onTriggerEnter(engine::Collider& other) {
    if (Usado) return;
    engine::GameObject& o = other.gameObject();
    if (o.compareTag(tags::Fighter)) fantasma(true);
    if (!o.compareTag(tags::Player)) return;
    fantasma(true);
    if (engine::Transform* u = usuario.get()) engine::send(*u, msg::RecibirDinero, Dinero);
    Usado = true;
    scene().destroy(gameObject(), kAntesDeIrse);
}

// Not gated by Usado: a taken item that a fighter leaves turns solid until it is removed,
// and cannot pay twice.
void MasDinero::onTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(tags::Fighter)) fantasma(false);
}

void MasDinero::fantasma(bool si) {
    if (rb) rb->setKinematic(si);
    if (col) col->setTrigger(si);
}

}  // namespace game
