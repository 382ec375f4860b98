// engine/physics/CapsuleCollider.h — a capsule standing along the object's y axis: the
// fighters' bodies.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;  ///< metres
    float height = 2;     ///< total height along y including both caps, metres; at least 2 × radius

    ColliderShape shape() const override;
    static void bind(Binding<CapsuleCollider>& b);
};

}  // namespace engine
