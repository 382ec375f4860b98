/*
 * Registers the subsystem's component types with the engine's registry in one chained call, each
 * under a text name that matches its class name.
 */
#include "game/levels/LevelsModule.h"

#include "engine/core/ComponentType.h"
#include "game/levels/AvisoDeAmenazas.h"
#include "game/levels/Brujula.h"
#include "game/levels/Camara.h"
#include "game/levels/Emboscada.h"
#include "game/levels/Entrar.h"
#include "game/levels/MasDinero.h"
#include "game/levels/MisionAdmin.h"
#include "game/levels/Nivel01.h"
#include "game/levels/Nivel02.h"
#include "game/levels/Nivel03.h"
#include "game/levels/Nivel04.h"
#include "game/levels/ObjetoDestruible.h"
#include "game/levels/Porton.h"
#include "game/levels/Recuperador.h"
#include "game/levels/RedDeSeguridad.h"
#include "game/levels/SpawnPlayer.h"

namespace game {
void registerLevelsComponents(engine::ComponentRegistry& registry) {
    // CadenaDeMisiones has no entry because its cadena() is pure virtual and it cannot be
    // instantiated; the four level scripts derived from it are registered instead. A new component
    // type needs its header included above and one more link in this chain.
    registry.add<MisionAdmin>("MisionAdmin")
        .add<Nivel01>("Nivel01")
        .add<Nivel02>("Nivel02")
        .add<Nivel03>("Nivel03")
        .add<Nivel04>("Nivel04")
        .add<Brujula>("Brujula")
        .add<Porton>("Porton")
        .add<Entrar>("Entrar")
        .add<ObjetoDestruible>("ObjetoDestruible")
        .add<SpawnPlayer>("SpawnPlayer")
        .add<Camara>("Camara")
        .add<Recuperador>("Recuperador")
        .add<MasDinero>("MasDinero")
        .add<RedDeSeguridad>("RedDeSeguridad")
        .add<Emboscada>("Emboscada")
        .add<AvisoDeAmenazas>("AvisoDeAmenazas");
}
}  // namespace game
