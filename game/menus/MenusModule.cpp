#include "game/menus/MenusModule.h"

#include "engine/core/ComponentType.h"
#include "game/menus/DinamicText.h"
#include "game/menus/InstanciaImagenesDePersonajes.h"

namespace game {
void registerMenusComponents(engine::ComponentRegistry& registry) {
    registry.add<DinamicText>("DinamicText")
        .add<InstanciaImagenesDePersonajes>("InstanciaImagenesDePersonajes");
}
} // namespace game
