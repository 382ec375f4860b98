/*
 * Describes a ball by its centre and radius, the radius travelling in the size's x.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::bind(Binding<SphereCollider>& b) {
    bindCommon(b);
    b.field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::shape() const {
    return {ColliderShape::Kind::Sphere, center, Vec3{radius, 0, 0}};
}

}  // namespace engine
