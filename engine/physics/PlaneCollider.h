// engine/physics/PlaneCollider.h — endless flat ground: the plane through the object's origin
// (moved by `center`) across the object's up axis; everything below it is solid. Bullet meets
// a plane far more cheaply than a wide box. It always stands still: one under a rigid body
// touches nothing (one line in the debug log).
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class PlaneCollider : public Collider {
public:
    ColliderShape shape() const override;
    static void bind(Binding<PlaneCollider>& b);
};

}  // namespace engine
