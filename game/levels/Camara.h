// game/levels/Camara.h — the follow camera rig: once the fighter has told it "SetStart" it
// glides its own object onto the player's position, a fixed share of the way each frame. It
// only moves, never turns: the view's offset and angle come from the camera inside the rig.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace game {

class Camara : public engine::Component {
public:
    engine::Ref<engine::Transform> Player;  ///< set by SetStart
    float Smooft = 0;                       ///< share of the remaining way per frame, 0 to 0.1

    static void bind(engine::Binding<Camara>& b);

private:
    void SetStart();
    void update() override;
};

}  // namespace game
