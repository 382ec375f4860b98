// game/autoplay/AutoplayModule.h — the bot and the run report, handed to the app.
#pragma once

#include "engine/app/PlayHooks.h"

namespace game {
/// The hooks of `callejon`'s runs: the bot for --autoplay and the summary line; also adds
/// the game's readings to the world hash.
engine::PlayHooks playHooks();
}
