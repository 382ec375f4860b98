/*
 * Pairs each of the player's component types with the text name it is registered under, through
 * chained calls on the registry the caller passes in.
 */
#include "game/player/PlayerModule.h"

#include "engine/core/ComponentType.h"
#include "game/player/Arma.h"
#include "game/player/BeatEmUpPlayerV03.h"
#include "game/player/TrainingTarget.h"
#include "game/player/TriggerRelay.h"

namespace game {
void registerPlayerComponents(engine::ComponentRegistry& registry) {
    registry.add<BeatEmUpPlayerV03>("BeatEmUpPlayerV03")
        .add<Arma>("Arma")
        .add<TriggerRelay>("TriggerRelay")
        .add<TrainingTarget>("TrainingTarget");
}
}  // namespace game
