// engine/physics/bullet/StaticCrowd.h — the budget of static colliders on one spot. Bullet
// looks at every pair of boxes that overlap, static ones included, before our filter drops
// them: a pile of n static colliders on one spot costs it n² work each time they join or
// their boxes are refitted (20000 of them took 13 s at the first step). A static collider that
// would overlap more than BulletWorld::kMaxStaticOverlaps others stays out of the world.
#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine::bullet {

class StaticCrowd {
public:
    /// Whether `object` (a static collider, placed) may join: no more static colliders than the
    /// budget overlap its box. The first refusal says so in one debug line.
    bool roomFor(btBroadphaseInterface& broadphase, const btCollisionObject& object);

private:
    bool told_ = false;
};

}  // namespace engine::bullet
