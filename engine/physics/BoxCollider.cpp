/*
 * Binds the box's scene fields and reports its full size, unhalved, as shape.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::bind(Binding<BoxCollider>& b) {
    bindCommon(b);
    b.field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::shape() const {
    return {ColliderShape::Kind::Box, center, size};
}

}  // namespace engine
