/*
 * Describes a plane by its centre alone, leaving the size vector zero.
 */
#include "engine/physics/PlaneCollider.h"

namespace engine {

void PlaneCollider::bind(Binding<PlaneCollider>& b) { bindCommon(b); }

ColliderShape PlaneCollider::shape() const {
    return {ColliderShape::Kind::Plane, center, Vec3{0}};
}

}  // namespace engine
