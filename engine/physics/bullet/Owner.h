// engine/physics/bullet/Owner.h — hung on every Bullet collision object (its user pointer):
// whom it speaks for in trigger events and ray hits.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::bullet {

using ColliderId = std::uint64_t;  // stable for a collider's whole life; 0 is none
using BodyId = std::uint64_t;      // 0 is none

struct Owner {
    GameObject* object = nullptr;      ///< layer and relatives for rays
    BodyId family = 0;                 ///< the body it moves with; 0 for static colliders
    ColliderId collider = 0;           ///< a lone collider's own id
    std::vector<ColliderId> children;  ///< a body's shape: compound child index → collider
    btDbvtNode* rayLeaf = nullptr;     ///< its box in one of the ray trees, while in the world
    bool rayHidden = false;            ///< in the tree of IgnoreRaycast objects
    bool rayStale = true;              ///< a lone collider placed since its ray box was fitted
    mutable int staticPairs = 0;       ///< pairs with static colliders it is in now (PairBudget)

    /// The collider behind a contact or ray hit on shape part `index`.
    ColliderId colliderAt(int index) const {
        if (collider) return collider;
        if (children.empty()) return 0;
        return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : children.front();
    }
};

inline const Owner* ownerOf(const btCollisionObject* object) {
    return object ? static_cast<const Owner*>(object->getUserPointer()) : nullptr;
}

}  // namespace engine::bullet
