// game/autoplay/Haven.h — where the bot makes its stand against a crowd: a corner of the
// street (two walls meeting, as a player sees them), so that fighters reach it only from the
// open side and come at it one or two at a time instead of from every side at once.
#pragma once

#include "engine/core/Math.h"
#include "game/autoplay/Sight.h"

#include <optional>
#include <vector>

namespace engine {
class Runtime;
}

namespace game::autoplay {

/// The corner worth the least walking from where the fighter stands: reachable in a straight
/// line, with no fighter standing in it, and not on the far side of the fighters on the street
/// (each one nearer to it than the fighter, or standing across the way, adds to its cost).
/// None when no two walls meet within a dozen metres. The corner already on the way (`kept`)
/// stays chosen while it can be taken and no other is cheaper by some steps, or the bot would
/// turn from one corner to the other as the fighters move.
/// Corners near any of `avoid` are left out.
std::optional<engine::Vec3> findHaven(engine::Runtime& rt, const Sight& v, std::optional<engine::Vec3> kept = {},
                                      const std::vector<engine::Vec3>& avoid = {});

/// How many of sixteen ways out of `at` are open for a step and a half: a corner leaves four
/// or five, a straight wall eight or nine, the open street all sixteen.
int openWays(engine::Runtime& rt, engine::Vec3 at);

}  // namespace game::autoplay
