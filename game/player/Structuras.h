// game/player/Structuras.h — the motion base of the player's fighter: one frame of walking or
// running from the stick, and the small forward push of every attack swing.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/physics/RigidBody.h"

#include <cstdint>

namespace game {

class Structuras : public engine::Component {
public:
    // Empty on purpose: the fighter's controller brings its own.
    void start() override {}
    void update() override {}

protected:
    /// One frame of locomotion. Any deflection moves at full speed; only the stick's direction
    /// counts, mapped onto fixed world directions (the follow camera never turns).
    void Moverse(float x, float y, float Caminar, float Correr, float RotSuabe, bool Corriendo,
                 engine::Animator* Animador);
    /// Forward push of a swing, acting during the next physics step.
    void DarUnPaso(std::int32_t Empuje, engine::RigidBody* rb);
    /// The harder push of a third hit and of the special: 1.5 times DarUnPaso.
    void DarUnPaso2(std::int32_t Empuje, engine::RigidBody* rb);
};

}  // namespace game
