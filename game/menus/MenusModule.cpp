/*
 * Adds the menu component types to the engine's registry, each under a string equal to its class
 * name. The registry is passed in by the caller and nothing is stored here.
 */
#include "game/menus/MenusModule.h"

#include "engine/core/ComponentType.h"
#include "game/menus/Anuncios.h"
#include "game/menus/AyudaControles.h"
#include "game/menus/Boton.h"
#include "game/menus/ChangeScene.h"
#include "game/menus/CinematicaPaginas.h"
#include "game/menus/ControlesDeHistoria.h"
#include "game/menus/DinamicText.h"
#include "game/menus/InstanciaImagenesDePersonajes.h"
#include "game/menus/UsuarioSetup.h"

namespace game {
void registerMenusComponents(engine::ComponentRegistry& r) {
    // The string is the key a type is registered under, so it must stay the same even if the class
    // is renamed.
    r.add<DinamicText>("DinamicText")
        .add<InstanciaImagenesDePersonajes>("InstanciaImagenesDePersonajes")
        .add<UsuarioSetup>("UsuarioSetup")
        .add<Boton>("Boton")
        .add<CinematicaPaginas>("CinematicaPaginas")
        .add<ChangeScene>("ChangeScene")
        .add<Anuncios>("Anuncios")
        .add<AyudaControles>("AyudaControles")
        .add<ControlesDeHistoria>("ControlesDeHistoria");
}
}  // namespace game
