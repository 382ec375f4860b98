/*
 * A message looks the player up by tag and keeps the reference; each frame's update eases toward
 * it and does nothing while it is empty.
 */
#include "game/levels/Camara.h"

#include "engine/core/Scene.h"
#include "game/contract/Names.h"

namespace game {

void Camara::bind(engine::Binding<Camara>& b) {
    b.field("Player", &Camara::Player)
        .field("Smooft", &Camara::Smooft)
        .handler<&Camara::SetStart>(msg::SetStartCamara);
}

void Camara::SetStart() {
    engine::GameObject* player = scene().findWithTag(tags::Player);
    Player = player ? &player->transform() : nullptr;
}

// Once per frame and not scaled by the frame time.
void Camara::update() {
    // With Smooft 0.1 and 10 units to go, this frame covers 1 and the next 0.9.
    if (engine::Transform* player = Player.get())
        transform().setPosition(engine::lerp(transform().position(), player->position(), Smooft));
}

}  // namespace game
