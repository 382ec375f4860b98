/*
 * Takes a weapon through pick-up, wear, breakage and fall, driven by the messages bound here.
 * Pick-up hangs it from the hand and sends its damage values to the player; the fall and the
 * removal run as timed sequences. The player reference filled at pick-up is also where a breaking
 * weapon sends its notice.
 */
#include "game/player/Arma.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <string>
#include "engine/core/Send.h"
#include "game/contract/Names.h"
#include "game/contract/Saturada.h"

namespace game {

void Arma::bind(engine::Binding<Arma>& b) {
    b.field("vidaArma", &Arma::vidaArma)
        .field("DanoN", &Arma::DanoN)
        .field("DanoF", &Arma::DanoF)
        .field("rb", &Arma::rb)
        .field("col", &Arma::col)
        .field("Hand", &Arma::Hand)
        .field("player", &Arma::player)
        .handler<&Arma::RecojerArma>(msg::RecojerArma)
        .handler<&Arma::Soltar>(msg::Soltar)
        .handler<&Arma::DanoArma>(msg::DanoArma);
}

namespace {
constexpr float kCaida = 0.3f;    // hangs in the hand this long before it falls, s
constexpr float kDesaparece = 5;  // a broken weapon is gone this long after breaking, s
}  // namespace

void Arma::RecojerArma() {
    if (ArmaRota) return;
    // Kinematic, so gravity does not pull it out of the hand; a trigger, so it does not shove what
    // it touches.
    if (rb) rb->setKinematic(true);
    if (col) col->setTrigger(true);
    engine::GameObject* mano = scene().find(objects::HandArma);
    Hand = mano ? &mano->transform() : nullptr;
    if (!mano) engine::debugLog("Arma '" + gameObject().name + "': no object named '" + std::string(objects::HandArma) + "' to hang from");
    if (engine::Transform* h = Hand.get()) {
        transform().setParent(h);
        transform().setPosition(h->position());
        transform().setRotation(h->rotation());
    }
    engine::GameObject* jugador = scene().findWithTag(tags::Player);
    player = jugador ? &jugador->transform() : nullptr;
    if (!jugador) engine::debugLog("Arma '" + gameObject().name + "': no object tagged '" + std::string(tags::Player) + "' to hold it");
    if (engine::Transform* p = player.get()) {
        engine::send(*p, msg::DanoArmaN, DanoN);
        engine::send(*p, msg::DanoArmaF, DanoF);
        engine::send(*p, msg::ArmaEnMano, true);
    }
}

void Arma::Soltar() { run(DejarCaer()); }

void Arma::DanoArma() {
    // From the default 6, five calls leave 5 down to 1 and return; the sixth reaches 0 and breaks
    // it.
    vidaArma = restaSaturada(vidaArma, 1);
    if (vidaArma > 0) return;
    // Set before the message goes out, so RecojerArma and the player's contact test already refuse
    // the weapon while it falls.
    ArmaRota = true;
    // The fighter answers at once with "Soltar", which starts the fall.
    if (engine::Transform* p = player.get()) engine::send(*p, msg::SoltarArma);
    // This wait runs alongside the 0.3 s one of the fall, so the weapon is loose for about 4.7 s
    // before it goes.
    run(Destruir());
}

engine::Sequence Arma::DejarCaer() {
    co_await engine::wait(kCaida);
    if (rb) rb->setKinematic(false);
    if (col) col->setTrigger(false);
    transform().setParent(nullptr);  // keeps its place in the world and falls from there
}

engine::Sequence Arma::Destruir() {
    // The references are read only after the wait, since a part may have gone in the meantime.
    co_await engine::wait(kDesaparece);
    if (engine::BoxCollider* c = col.get()) scene().destroy(*c);
    if (engine::RigidBody* r = rb.get()) scene().destroy(*r);
    scene().destroy(gameObject());
}

}  // namespace game
