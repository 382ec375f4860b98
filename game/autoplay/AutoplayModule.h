// game/autoplay/AutoplayModule.h — the bot and the run report, handed to the app.
#pragma once

#include "engine/app/PlayHooks.h"

namespace engine {
class Runtime;
}

namespace game {
/// The game's readings in `runtime`'s world hash and the swing's reach in its overlay.
void registerAutoplay(engine::Runtime& runtime);
/// The hooks of `callejon`'s runs: the bot for --autoplay and the summary line.
engine::PlayHooks playHooks();
}
