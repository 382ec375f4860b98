/*
 * Places the moving part at its starting point, then eases it toward the other point each frame
 * once the flag is set.
 */
#include "game/levels/Porton.h"

#include "engine/core/Log.h"
#include "game/contract/Names.h"

namespace game {

void Porton::bind(engine::Binding<Porton>& b) {
    b.field("PuntoA", &Porton::PuntoA)
        .field("PuntoB", &Porton::PuntoB)
        .field("MainTransform", &Porton::MainTransform)
        .field("smooft", &Porton::smooft)
        .field("Abierto", &Porton::Abierto)
        .handler<&Porton::Abrir>(msg::Abrir);
}

void Porton::start() {
    // Does not look at Abierto, so a gate already marked open still begins at PuntoA.
    if (MainTransform && PuntoA) MainTransform->setPosition(PuntoA->position());
}

// The factor is applied once per frame, not scaled by the frame time.
void Porton::update() {
    if (!Abierto || !MainTransform || !PuntoB) return;
    // With smooft 0.5, a gap of 8 becomes 4, then 2.
    MainTransform->setPosition(engine::lerp(MainTransform->position(), PuntoB->position(), smooft));
}

void Porton::Abrir() {
    Abierto = true;
    engine::debugLog("Recibido");
}

}  // namespace game
