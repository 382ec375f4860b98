/*
 * Passes trigger enter, stay and exit on to the target object's components. The three callbacks
 * share relay(), which checks the target and then makes the matching call on each component.
 */
#include "game/player/TriggerRelay.h"

#include "engine/core/GameObject.h"

namespace game {

void TriggerRelay::bind(engine::Binding<TriggerRelay>& b) { b.field("target", &TriggerRelay::target); }

template <class F>
void TriggerRelay::relay(F&& call) {
    engine::GameObject* o = target.get();
    // Relaying to its own object would call this component again without end. A contact dropped
    // here is not kept for later.
    if (!o || o == &gameObject() || o->destroyed() || !o->activeInHierarchy()) return;
    const std::size_t n = o->components().size();  // what a handler adds waits for the next contact
    for (std::size_t i = 0; i < n; ++i) {
        engine::Component& c = *o->components()[i];
        if (!c.destroyed()) call(c);
    }
}

void TriggerRelay::onTriggerEnter(engine::Collider& other) {
    relay([&](engine::Component& c) { c.onTriggerEnter(other); });
}
void TriggerRelay::onTriggerStay(engine::Collider& other) {
    relay([&](engine::Component& c) { c.onTriggerStay(other); });
}
void TriggerRelay::onTriggerExit(engine::Collider& other) {
    relay([&](engine::Component& c) { c.onTriggerExit(other); });
}

}  // namespace game
