// engine/physics/bullet/RayQuery.h — the closest hit along a ray, with the engine's skips.
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/bullet/Owner.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

namespace engine::bullet {

/// "Without length limit": Bullet's rays are segments, so a world-sized one.
inline constexpr float kRayLength = 1e4f;

struct RayResult {
    ColliderId collider = 0;  ///< 0 on a miss
    float distance = 0;       ///< metres from the origin
    Vec3 point{0};
};

/// Two trees of boxes of their own for rays, instead of Bullet's broadphase: the sensing
/// volumes of a crowd (IgnoreRaycast) cover every ray's path and would be opened by each one.
/// A ray walks only the tree of the others; after any layer change anywhere, the next ray first
/// moves each object whose layer changed into the tree of its new layer, so a ray never misses
/// an object made visible since the last step. Within the tree the segment ends at the closest
/// hit found so far and the nearer child of each node is opened first, so most of a crowd is
/// never looked at.
class RayQuery {
public:
    RayQuery() = default;
    RayQuery(const RayQuery&) = delete;
    RayQuery& operator=(const RayQuery&) = delete;

    /// An object joining the world; `owner` is its user pointer.
    void insert(const btCollisionObject& object, Owner& owner);
    void remove(Owner& owner);
    /// Fits the object's box to its pose and files it by its layer now. Boxes of hidden
    /// objects are left as they are: no ray looks at them, and one filed out of that tree
    /// gets the box of its pose then.
    void refresh(const btCollisionObject& object, Owner& owner);
    /// Rebalances the tree of visible objects a little after a round of refreshes.
    void tidy();
    /// Some object's layer changed since the last ray.
    bool layersChanged() const;

    /// Skips the IgnoreRaycast layer, `ignore` with its parents and descendants, and everything
    /// moving with body `ignoreFamily` (when not 0).
    RayResult cast(const Ray& ray, const GameObject* ignore, BodyId ignoreFamily);

    /// A node still to open, with where the ray enters its box.
    struct Pending {
        const btDbvtNode* node;
        btScalar enter;
    };

private:
    btDbvt& treeFor(const Owner& owner) { return owner.rayHidden ? hidden_ : visible_; }
    /// Moves objects whose layer changed since the last look into the right tree.
    void refileChangedLayers();

    btDbvt visible_;
    btDbvt hidden_;
    std::uint64_t layerChanges_ = Layer::changes();
    std::vector<Pending> stack_;  // kept between rays: no allocation per ray
};

}  // namespace engine::bullet
