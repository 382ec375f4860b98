// engine/physics/bullet/Entries.h — what the world keeps per rigid body and per collider, and
// the state it last gave Bullet, so each sync changes only what changed.
#pragma once

#include "engine/core/Ref.h"
#include "engine/physics/bullet/Owner.h"
#include "engine/physics/bullet/Shapes.h"
#include "engine/physics/bullet/SolidSweep.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
class RigidBody;
}

namespace engine::bullet {

/// A body's fields as Bullet was last given them.
struct BodySettings {
    float mass = 1;
    bool kinematic = false;
    bool gravity = true;
    Vec3 angularFactor{1};
    float drag = 0;
    float angularDrag = 0;
    bool operator==(const BodySettings&) const = default;
};

/// One solid collider inside a body's compound.
struct BodyPart {
    ColliderId collider = 0;
    ScaledShape shape;
    bool operator==(const BodyPart&) const = default;
};

// Entries hold weak references: a component freed without its onDestroy is dropped at the next
// sync instead of being read.
struct BodyEntry {
    Ref<RigidBody> component;
    const RigidBody* key = nullptr;
    BodyId id = 0;
    bool live = false;  ///< alive, shown: in the world after the next sync
    Owner owner;
    ShapeSet shape;
    std::unique_ptr<btRigidBody> body;
    BodySettings applied;
    std::vector<BodyPart> parts;   ///< what the compound holds now
    std::vector<BodyPart> wanted;  ///< gathered during a sync
    bool inWorld = false;
    unsigned seenVersion = 0;  ///< transform version Bullet's pose matches
    bool settled = false;      ///< asleep, and its resting pose written back
    Vec3 pendingForce{0};      ///< newtons, for the next step
    Vec3 pendingTorque{0};     ///< newton-metres, for the next step
    Vec3 pendingVelocity{0};   ///< m/s, given before the body was built
    SweepShape sweep;          ///< for moves made by game code
    bool moved = false;        ///< game code moved it since the last sync: sweep from `movedFrom`
    btTransform movedFrom;
};

/// A collider that is not part of a body's compound gets a collision object of its own that
/// follows its object's transform.
struct ColliderEntry {
    Ref<Collider> component;
    const Collider* key = nullptr;
    ColliderId id = 0;
    bool live = false;
    BodyEntry* home = nullptr;  ///< the body whose compound holds it; valid during a sync
    BodyId family = 0;          ///< gathered during a sync
    Owner owner;
    ShapeSet shape;
    ScaledShape applied;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    bool crowded = false;  ///< a static one left out by StaticCrowd at its last placing
    unsigned seenVersion = 0;
    bool refused = false;  ///< a plane under a body: told once, kept out
};

}  // namespace engine::bullet
