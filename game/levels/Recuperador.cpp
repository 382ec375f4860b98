/*
 * Sends its configured amounts to the player on contact and then retires: gastar marks the item
 * used and starts the timed sequence that destroys it.
 */
#include "game/levels/Recuperador.h"

#include "engine/core/Scene.h"
#include "engine/core/Send.h"
#include "game/contract/Names.h"

namespace game {

void Recuperador::bind(engine::Binding<Recuperador>& b) {
    b.field("vida", &Recuperador::vida)
        .field("Vida", &Recuperador::Vida)
        .field("poder", &Recuperador::poder)
        .field("Poder", &Recuperador::Poder)
        .field("desactivado", &Recuperador::desactivado)
        .field("col", &Recuperador::col)
        .field("rb", &Recuperador::rb);
}

namespace {
constexpr float kAntesDeIrse = 0.3f;  // s from being used to being removed
}  // namespace

void Recuperador::start() {
    rb = gameObject().getComponent<engine::RigidBody>();
    col = gameObject().getComponent<engine::SphereCollider>();
}

// An item with both flags restores both in the one contact, health first.
void Recuperador::onTriggerEnter(engine::Collider& other) {
    if (desactivado || !other.gameObject().compareTag(tags::Player)) return;
    engine::GameObject& player = other.gameObject();
    if (Vida) {
        engine::send(player, msg::RecargarVida, vida);
        gastar();
    }
    // Not an else branch: desactivado is tested only on entry, so the gastar call above does not
    // block this half.
    if (Poder) {
        engine::send(player, msg::RecargarPoder, poder);
        gastar();
    }
}

void Recuperador::gastar() {
    // Set before the delay begins, so another contact while the item waits for removal gives
    // nothing.
    desactivado = true;
    if (rb) rb->setKinematic(true);
    if (col) col->setTrigger(true);
    run(Destroi());
}

// The wait suspends this sequence, not its caller, so the contact handler finishes without holding
// up the frame.
engine::Sequence Recuperador::Destroi() {
    co_await engine::wait(kAntesDeIrse);
    scene().destroy(gameObject());
}

}  // namespace game
