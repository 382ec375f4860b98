/*
 * Presses widgets at set moments: each play() carries out the taps now due in list order, with
 * next_ marking the place. The list must be sorted by time, as an early tap listed behind a later
 * one waits for it.
 */
#include "engine/app/TapScript.h"

#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Widget.h"

#include <cstdio>

namespace engine {

void TapScript::play(Runtime& rt, double seconds) {
    for (; next_ < taps_.size() && taps_[next_].at <= seconds; ++next_) {
        const ScriptedTap& tap = taps_[next_];
        GameObject* o = findByPath(rt.scene(), tap.object);
        Widget* w = o && o->activeInHierarchy() ? o->getComponent<Widget>() : nullptr;
        if (!w) {
            errorLog("callejon: --tap " + excerpt(tap.object, 80) + ": no widget of that path is shown in " + rt.scene().name());
            ++missed_;
            continue;
        }
        const Vec2 at = w->rect().centre;
        // Drops any press left over, so the down and up that follow make one whole click at the
        // widget's centre.
        router_.reset();
        router_.down(rt.scene(), kFinger, at);
        router_.up(rt.scene(), kFinger, at);
        debugLog("--tap " + tap.object);
    }
}

int TapScript::report(double seconds, int code) const {
    for (std::size_t i = next_; i < taps_.size(); ++i) {
        char when[64];
        std::snprintf(when, sizeof when, "@%g: the run ended at %.2f s, before that moment", taps_[i].at, seconds);
        errorLog("callejon: --tap " + excerpt(taps_[i].object, 80) + when);
    }
    const bool failed = missed_ > 0 || next_ < taps_.size();
    // Missed or unreached taps turn a 0 into 1; a code that already tells of a failure is kept.
    return failed && code == 0 ? 1 : code;
}

}  // namespace engine
