// game/autoplay/RunReport.h — the one summary line of a bot run, a recording or a replay:
// the scene reached, the game time, the fighter's health and lives left, the enemies beaten
// and the money. Also what the game adds to the world's hash (engine/core/StateHash.h).
#pragma once

#include "engine/app/PlayHooks.h"
#include "engine/core/StateHash.h"

#include <set>
#include <string>

namespace game::autoplay {

class RunReport : public engine::PlayReport {
public:
    void watch(engine::Runtime& rt) override;
    std::string summary(engine::Runtime& rt) const override;

    /// Adds the fighter's health, lives, charge and weapon, every enemy's health, the mission
    /// counter and the money shown to a world hash.
    static void addGameState(engine::Runtime& rt, engine::StateHash& h);

private:
    int health_ = 0;
    int lives_ = 0;
    std::string money_ = "0";
    int beaten_ = 0;
    const void* scene_ = nullptr;
    std::set<const void*> dead_;
};

}  // namespace game::autoplay
