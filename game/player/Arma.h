// game/player/Arma.h — a weapon lying in the street: a pipe, a bat. The fighter takes it in
// hand, wears it down one use per landed hit, drops it; at no uses left it breaks, falls and
// is gone a few seconds later. It talks to the fighter only by messages.
//
// Its template (assets/templates/Tubo.json, Bate.json): tag "Arma", layer IgnoreRaycast (a
// weapon in hand must not stop its holder's eyes ray), a rigid body, a box collider, looks.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

#include <cstdint>

namespace game {

class Arma : public engine::Component {
public:
    std::int32_t vidaArma = 6;  ///< landed hits left before it breaks; kept across drops
    float DanoN = 0;            ///< damage of weapon hits 1 and 2
    float DanoF = 0;            ///< damage of weapon hit 3
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::BoxCollider> col;
    engine::Ref<engine::Transform> Hand;    ///< the hand anchor it hangs from; found at each pick-up
    engine::Ref<engine::Transform> player;  ///< the fighter holding it; found at each pick-up
    bool ArmaRota = false;                  ///< broken: never taken again; not a scene field

    static void bind(engine::Binding<Arma>& b);

private:
    void RecojerArma();
    void Soltar();
    void DanoArma();
    engine::Sequence DejarCaer();
    engine::Sequence Destruir();
};

}  // namespace game
