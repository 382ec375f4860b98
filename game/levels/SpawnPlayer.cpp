/*
 * Answers the spawn message by looking up the template for the given fighter id and instantiating
 * it with the spawner's own position and rotation.
 */
#include "game/levels/SpawnPlayer.h"

#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/contract/FighterId.h"
#include "game/contract/Names.h"

namespace game {

void SpawnPlayer::bind(engine::Binding<SpawnPlayer>& b) {
    b.field("Players", &SpawnPlayer::Players)
        .field("x", &SpawnPlayer::x)
        .handler<&SpawnPlayer::SpanwPlayers>(msg::SpanwPlayers);
}

void SpawnPlayer::SpanwPlayers(std::int32_t Player) {
    const engine::TemplateRef* plantilla = entradaDeLuchador(Players, Player, "SpawnPlayer on '" + gameObject().name + "'", "Players");
    if (!plantilla) return;
    // A second message adds another clone; x then refers to the newer one, and the earlier is not
    // destroyed here.
    x = &engine::instantiate(scene(), **plantilla, transform().position(), transform().rotation());
}

}  // namespace game
