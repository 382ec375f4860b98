#include "game/opponents/DetectorEnemigos.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/contract/Names.h"

namespace game {

void DetectorEnemigos::bind(engine::Binding<DetectorEnemigos>& b) {
    b.field("Peleador", &DetectorEnemigos::Peleador);
}

void DetectorEnemigos::start() {
    if (!Peleador) engine::debugLog("DetectorEnemigos on '" + gameObject().name + "': no Peleador to feed");
}

// Called once per physics step for each collider inside, so the marker keeps up with the player.
void DetectorEnemigos::onTriggerStay(engine::Collider& other) {
    IA_Peleador* p = Peleador.get();
    if (!p || !other.gameObject().compareTag(tags::Player)) return;
    p->EnemigoFijado = true;
    if (engine::Transform* marker = p->Target.get()) marker->setPosition(other.transform().position());
    p->ElEnemigo = &other.transform();
}

// Whatever leaves clears the lock; a player still inside locks again at the next step.
void DetectorEnemigos::onTriggerExit(engine::Collider&) {
    IA_Peleador* p = Peleador.get();
    if (!p) return;
    p->EnemigoFijado = false;
    p->ElEnemigo = nullptr;
}

}  // namespace game
