#include "engine/app/TapScript.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Widget.h"

namespace engine {

GameObject* findByPath(Scene& scene, std::string_view path) {
    GameObject* at = nullptr;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t to = std::min(path.find('/', from), path.size());
        const std::string_view name = path.substr(from, to - from);
        GameObject* next = nullptr;
        for (const auto& o : scene.objects()) {
            if (o->destroyed() || !o->activeInHierarchy() || o->name != name) continue;
            const Transform* parent = o->transform().parent();
            if (at ? parent == &at->transform() : parent == nullptr) {
                next = o.get();
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        from = to + 1;
    }
    return at;
}

void TapScript::play(Runtime& rt, double seconds) {
    for (; next_ < taps_.size() && taps_[next_].at <= seconds; ++next_) {
        const ScriptedTap& tap = taps_[next_];
        GameObject* o = findByPath(rt.scene(), tap.object);
        Widget* w = o ? o->getComponent<Widget>() : nullptr;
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
