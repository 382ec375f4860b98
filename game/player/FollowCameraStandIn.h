// game/player/FollowCameraStandIn.h — a minimal follow camera for the sandbox street until the
// level's own camera exists: told "SetStart", it finds the player and from then on glides to
// a fixed offset from it. It only moves, never turns, so a stick direction always points the
// same way on screen.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace game {

class FollowCameraStandIn : public engine::Component {
public:
    engine::Vec3 offset{0, 6, -7};  ///< from the player to the camera, world metres
    float smoothing = 0.1f;         ///< fraction of the remaining way covered per frame, 0 to 1

    static void bind(engine::Binding<FollowCameraStandIn>& b);

private:
    void SetStart();
    void update() override;

    engine::Ref<engine::Transform> target_;
};

} // namespace game
