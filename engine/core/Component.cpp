/*
 * Passes a component's requests on to its object, its scene and the scene's scheduler. These calls
 * go through object_, which is still null during construction, so a constructor must not use them.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Runtime& Component::runtime() const { return object_->scene().runtime(); }

void Component::run(Sequence sequence) {
    if (destroyed_) return;  // a dead owner's sequence never resumes
    scene().scheduler().adopt(std::move(sequence), *this);
}

namespace {
const HandlerSlot* callable(const Component& c, std::string_view handler) {
    // Finds the handler in the class's bound table, not among its C++ methods; one that takes an
    // argument is refused because a timed call has none to give.
    const HandlerSlot* slot = c.type().handler(internMessage(handler));
    if (!slot || slot->kind != ArgKind::None) {
        debugLog("Invoke " + std::string(handler) + ": " + c.type().name + " on '" + c.gameObject().name +
                 "' has no such handler without arguments");
        return nullptr;
    }
    return slot;
}
}  // namespace

void Component::invoke(std::string_view handler, float delay) {
    // The final 0 is the repeat period: run once.
    if (const HandlerSlot* slot = callable(*this, handler))
        scene().scheduler().call(*this, *slot, secondsToTicks(delay), 0);
}

void Component::invokeRepeating(std::string_view handler, float delay, float period) {
    // A period of 0 would mean a single run to the scheduler, so it is refused before the handler
    // is looked up.
    if (period <= 0) {
        warningLog("InvokeRepeating " + std::string(handler) + ": the period must be above 0 seconds");
        return;
    }
    if (const HandlerSlot* slot = callable(*this, handler))
        scene().scheduler().call(*this, *slot, secondsToTicks(delay), secondsToTicks(period));
}

}  // namespace engine
