// game/levels/SpawnPlayer.h — the spawner that clones the chosen player fighter at its own
// place, before the message that asks for it returns.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace game {

class SpawnPlayer : public engine::Component {
public:
    std::vector<engine::TemplateRef> Players;  ///< one template per fighter id
    engine::Ref<engine::GameObject> x;         ///< the latest clone

    static void bind(engine::Binding<SpawnPlayer>& b);

private:
    void SpanwPlayers(std::int32_t Player);
};

}  // namespace game
