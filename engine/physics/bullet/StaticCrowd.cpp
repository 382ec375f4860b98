/*
 * Decides whether a static collider may join the world by asking the broadphase how many static
 * ones overlap its bounding box.
 */
#include "engine/physics/bullet/StaticCrowd.h"

#include "engine/core/Log.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/bullet/Owner.h"

#include <string>

namespace engine::bullet {
namespace {

struct StaticCount final : btBroadphaseAabbCallback {
    int count = 0;
    bool process(const btBroadphaseProxy* proxy) override {
        const Owner* o = ownerOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Family 0 means static. Returning true below keeps the walk going, so the count covers
        // the whole box.
        if (o && !o->family) ++count;
        return true;
    }
};

}  // namespace

bool StaticCrowd::roomFor(btBroadphaseInterface& broadphase, const btCollisionObject& object) {
    btVector3 low, high;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), low, high);
    StaticCount statics;
    broadphase.aabbTest(low, high, statics);
    // The limit itself still passes: with a limit of n, n overlaps may join and n + 1 are refused.
    if (statics.count <= BulletWorld::kMaxStaticOverlaps) return true;
    if (!told_)
        debugLog("physics: more than " + std::to_string(BulletWorld::kMaxStaticOverlaps) +
                 " static colliders on one spot; the further ones there stop nothing until they move");
    told_ = true;
    return false;
}

}  // namespace engine::bullet
