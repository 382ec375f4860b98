/*
 * Gives the engine the game's side of autoplay: one call adds to a runtime's hashers and overlay,
 * and the other returns factories, so each use of a hook builds a fresh bot or report.
 */
#include "game/autoplay/AutoplayModule.h"

#include "engine/core/Runtime.h"
#include "game/autoplay/Autoplay.h"
#include "game/autoplay/ReachMarks.h"
#include "game/autoplay/RunReport.h"

namespace game {

void registerAutoplay(engine::Runtime& runtime) {
    runtime.hashers.add("game", autoplay::RunReport::addGameState);
    autoplay::registerReachMarks(runtime.overlay);
}

engine::PlayHooks playHooks() {
    engine::PlayHooks hooks;
    hooks.makeDriver = [] { return std::make_unique<autoplay::Autoplay>(); };
    hooks.makeReport = [] { return std::make_unique<autoplay::RunReport>(); };
    return hooks;
}

}  // namespace game
