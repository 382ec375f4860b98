// engine/physics/BoxCollider.h — a box, axis-aligned with its object.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 size{1};  ///< full extents along the object's x, y, z, metres

    ColliderShape shape() const override;
    static void bind(Binding<BoxCollider>& b);
};

}  // namespace engine
