/*
 * Ties each component class included here to the string it is registered under, in a single chain
 * of add calls on the caller's registry. Each class and its name stand side by side, so a new
 * component needs its header included above and one more link in the chain.
 */
#include "game/progress/ProgressModule.h"

#include "engine/core/ComponentType.h"
#include "game/progress/AjustesControles.h"
#include "game/progress/AjustesSonido.h"
#include "game/progress/AvanceDelNivel.h"
#include "game/progress/Calidad.h"
#include "game/progress/DataAdminInGame.h"
#include "game/progress/DataAdministrador.h"
#include "game/progress/ID_Personaje.h"
#include "game/progress/MenuDeNiveles.h"
#include "game/progress/PausaAutomatica.h"

namespace game {
void registerProgressComponents(engine::ComponentRegistry& r) {
    r.add<DataAdminInGame>("DataAdminInGame")
        .add<PausaAutomatica>("PausaAutomatica")
        .add<DataAdministrador>("DataAdministrador")
        .add<ID_Personaje>("ID_Personaje")
        .add<Calidad>("Calidad")
        .add<AjustesControles>("AjustesControles")
        .add<AjustesSonido>("AjustesSonido")
        .add<AvanceDelNivel>("AvanceDelNivel")
        .add<MenuDeNiveles>("MenuDeNiveles");
}
}  // namespace game
