// game/levels/Recuperador.h — a recovery item: restores health, special power or both to the
// player fighter that touches it, then stops being solid and goes 0.3 s later.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <cstdint>

namespace game {

class Recuperador : public engine::Component {
public:
    std::int32_t vida = 0;                    ///< health restored
    bool Vida = false;                        ///< restores health
    float poder = 0;                          ///< special power restored
    bool Poder = false;                       ///< restores power
    bool desactivado = false;                 ///< used up
    engine::Ref<engine::SphereCollider> col;  ///< its own sphere collider, found at creation
    engine::Ref<engine::RigidBody> rb;        ///< its own rigid body, found at creation

    static void bind(engine::Binding<Recuperador>& b);

private:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void gastar();
    engine::Sequence Destroi();
};

}  // namespace game
