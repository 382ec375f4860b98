/*
 * Adds the three opponent component types to the engine's registry, each under a string equal to
 * its class name, in one chained call.
 */
#include "game/opponents/OpponentsModule.h"

#include "engine/core/ComponentType.h"
#include "game/opponents/DetectorEnemigos.h"
#include "game/opponents/IA_Peleador.h"
#include "game/opponents/IA_PeleadorV02.h"

namespace game {
void registerOpponentsComponents(engine::ComponentRegistry& registry) {
    registry.add<IA_Peleador>("IA_Peleador")
        .add<DetectorEnemigos>("DetectorEnemigos")
        .add<IA_PeleadorV02>("IA_PeleadorV02");
}
}  // namespace game
