/*
 * Binds the capsule's scene fields and packs radius and total height into the shape's x and y.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::bind(Binding<CapsuleCollider>& b) {
    bindCommon(b);
    b.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
}

ColliderShape CapsuleCollider::shape() const {
    return {ColliderShape::Kind::Capsule, center, Vec3{radius, height, 0}};
}

}  // namespace engine
