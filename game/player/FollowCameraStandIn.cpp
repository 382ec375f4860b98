/*
 * Keeps the camera at an offset from the player; SetStart stores the target and snaps there, and
 * until then update does nothing.
 */
#include "game/player/FollowCameraStandIn.h"

#include "engine/core/Scene.h"
#include "game/contract/Names.h"

namespace game {

void FollowCameraStandIn::bind(engine::Binding<FollowCameraStandIn>& b) {
    b.field("offset", &FollowCameraStandIn::offset)
     .field("smoothing", &FollowCameraStandIn::smoothing)
     .handler<&FollowCameraStandIn::SetStart>(msg::SetStartCamara);
}

void FollowCameraStandIn::SetStart() {
    engine::GameObject* player = scene().findWithTag(tags::Player);
    target_ = player ? &player->transform() : nullptr;
    if (target_) transform().setPosition(target_->position() + offset);
}

void FollowCameraStandIn::update() {
    // With smoothing 0.1, a 10 m gap becomes 9, then 8.1; the step is per frame, so higher frame
    // rates close it faster.
    if (engine::Transform* t = target_.get())
        transform().setPosition(engine::lerp(transform().position(), t->position() + offset, smoothing));
}

} // namespace game
