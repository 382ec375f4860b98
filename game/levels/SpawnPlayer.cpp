#include "game/levels/SpawnPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/contract/Names.h"

namespace game {

void SpawnPlayer::bind(engine::Binding<SpawnPlayer>& b) {
    b.field("Players", &SpawnPlayer::Players)
     .field("x", &SpawnPlayer::x)
     .handler<&SpawnPlayer::SpanwPlayers>(msg::SpanwPlayers);
}

// A hand-edited or older save can name a fighter this level does not have: the first one
// comes instead of a read past the array.
void SpawnPlayer::SpanwPlayers(std::int32_t Player) {
    if (Players.empty() || !Players.front()) {
        engine::debugLog("SpawnPlayer on '" + gameObject().name + "': no fighter templates in Players");
        return;
    }
    std::size_t id = static_cast<std::size_t>(Player);
    if (Player < 0 || id >= Players.size() || !Players[id]) {
        engine::debugLog("SpawnPlayer: fighter " + std::to_string(Player) + " is not among the " +
                         std::to_string(Players.size()) + " of Players; fighter 0 comes instead");
        id = 0;
    }
    x = &engine::instantiate(scene(), *Players[id], transform().position(), transform().rotation());
}

} // namespace game
