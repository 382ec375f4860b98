// game/player/TriggerRelay.h — hands the trigger contacts of its own object's colliders to the
// components of another object. The fighter's weapon sensor sits on a child object of its own
// (so it can be on the IgnoreRaycast layer) and still reaches the fighter's controller.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace game {

class TriggerRelay : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;  ///< whose components hear the contacts

    static void bind(engine::Binding<TriggerRelay>& b);

private:
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    template <class F>
    void relay(F&& call);
};

}  // namespace game
