/*
 * Works through the scripted presses in list order with one cursor, so each is tried once: a press
 * whose widget is absent or inactive is logged and dropped, not tried again later.
 */
#include "engine/app/TapScript.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Widget.h"

namespace engine {

void TapScript::play(Runtime& rt, double seconds) {
    // With presses at 1.0 and 1.2 and seconds at 1.5, both play in this call.
    for (; next_ < taps_.size() && taps_[next_].at <= seconds; ++next_) {
        const ScriptedTap& tap = taps_[next_];
        GameObject* o = findByPath(rt.scene(), tap.object);
        Widget* w = o && o->activeInHierarchy() ? o->getComponent<Widget>() : nullptr;
        if (!w) {
            debugLog("--tap " + tap.object + ": no widget of that path is shown in " + rt.scene().name());
            continue;
        }
        const Vec2 at = w->rect().centre;
        router_.reset();
        router_.down(rt.scene(), kFinger, at);
        router_.up(rt.scene(), kFinger, at);
        debugLog("--tap " + tap.object);
    }
}

} // namespace engine
