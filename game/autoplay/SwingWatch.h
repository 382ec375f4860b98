// game/autoplay/SwingWatch.h — what a player learns by watching the fighters: when each one
// began the swing it shows and when it was last seen reeling. A blow lands a moment after the
// swing begins, so a fighter seen winding up at close range is a blow to step out of; and one
// that has just swung or been hit needs a while before it can swing again.
#pragma once

#include "game/autoplay/Sight.h"

#include <map>
#include <string>

namespace game::autoplay {

class SwingWatch {
public:
    /// Notes this frame's poses; `now` in seconds of the bot's clock.
    void see(const Sight& v, double now);
    /// Forgets every fighter (a new scene).
    void clear() { seen_.clear(); }
    /// The nearest fighter in reach of the fighter that began a swing at it so lately that
    /// its blow is still to come, or none.
    const Figure* windingUp(const Sight& v, double now) const;
    /// Seconds until `f` could begin a swing, as far as its poses tell; 0 when it could now.
    double readyIn(const Figure& f, double now) const;

    static bool isSwing(std::string_view pose);
    static bool isHeavy(std::string_view pose);

private:
    struct Seen {
        std::string pose;
        double since = 0;     ///< when this pose began
        double swung = -1e9;  ///< when the latest swing began
        double hurt = -1e9;   ///< when it was last seen reeling
    };
    std::map<const void*, Seen> seen_;
};

}  // namespace game::autoplay
