// game/levels/MasDinero.h — a money item: pays its money into the purse through the data
// manager on "Usuario" when the player touches it, and turns into a ghost (kinematic, a
// trigger) while an enemy fighter touches it, so enemies neither kick it away nor stand on it.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <cstdint>

namespace game {

class MasDinero : public engine::Component {
public:
    engine::Ref<engine::Transform> usuario;   ///< "Usuario", found at creation
    std::int32_t Dinero = 0;                  ///< money given
    engine::Ref<engine::RigidBody> rb;        ///< its own rigid body, found at creation
    engine::Ref<engine::SphereCollider> col;  ///< its own sphere collider, found at creation
    bool Usado = false;                       ///< used up

    static void bind(engine::Binding<MasDinero>& b);

private:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void fantasma(bool si);
};

}  // namespace game
