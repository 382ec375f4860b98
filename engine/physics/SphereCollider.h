// engine/physics/SphereCollider.h — a ball; sensing volumes are usually these.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  ///< metres

    ColliderShape shape() const override;
    static void bind(Binding<SphereCollider>& b);
};

}  // namespace engine
