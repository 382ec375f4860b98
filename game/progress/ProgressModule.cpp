#include "game/progress/ProgressModule.h"

#include "engine/core/ComponentType.h"
#include "game/progress/DataAdminInGame.h"
#include "game/progress/PausaAutomatica.h"

namespace game {
void registerProgressComponents(engine::ComponentRegistry& registry) {
    registry.add<DataAdminInGame>("DataAdminInGame")
        .add<PausaAutomatica>("PausaAutomatica");
}
} // namespace game
