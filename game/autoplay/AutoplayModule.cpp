#include "game/autoplay/AutoplayModule.h"

#include "engine/core/StateHash.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/ReachMarks.h"
#include "game/autoplay/RunReport.h"

namespace game {

engine::PlayHooks playHooks() {
    engine::addStateHasher("game", autoplay::RunReport::addGameState);
    autoplay::registerReachMarks();
    engine::PlayHooks hooks;
    hooks.makeDriver = [] { return std::make_unique<autoplay::Autoplay>(); };
    hooks.makeReport = [] { return std::make_unique<autoplay::RunReport>(); };
    return hooks;
}

} // namespace game
