// game/autoplay/ReachMarks.h — the training overlay's mark for the player's swing: while a
// blow is thrown, the reach it tests along the eyes (bare hands, weapon or special).
#pragma once

namespace engine {
class Overlay;
}

namespace game::autoplay {
/// Adds the reach painter to `overlay`.
void registerReachMarks(engine::Overlay& overlay);
}
