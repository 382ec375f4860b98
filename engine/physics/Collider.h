// engine/physics/Collider.h — the base of the box, sphere and capsule colliders: a shape with a
// centre offset, solid or a trigger volume.
//
// Who a collider belongs to: a collider always speaks for its own object. Trigger events go to
// the components of the collider's object, rays report the collider itself. It moves with the
// nearest rigid body among its object and the object's parents (its "attached" body): solid
// colliders on the body's own object form the body's shape; every other collider (triggers, and
// colliders on child objects) is a separate volume that follows its object's transform. A
// collider with an attached body counts as "having a rigid body" for trigger contacts, and never
// touches colliders attached to the same body.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace engine {

class RigidBody;

/// A plain description of a collider's shape in its object's local units (before scale).
struct ColliderShape {
    enum class Kind : std::uint8_t {
        Box,
        Sphere,
        Capsule,
        Plane
    };
    Kind kind = Kind::Box;
    Vec3 center{0};  ///< metres, in the object's local axes
    Vec3 size{1};    ///< box: full size; sphere: radius in x; capsule: radius in x, total height in y; plane: unused
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    Vec3 center{0};  ///< offset of the shape from the object's origin, local metres

    /// Trigger volumes report overlaps and push nothing. Switchable at run time; the change
    /// takes effect at the next physics step or ray cast.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);

    /// The rigid body this collider moves with: the first among its object and its parents.
    RigidBody* attachedRigidBody() const;

    virtual ColliderShape shape() const = 0;

protected:
    template <class T>
    static void bindCommon(Binding<T>& b) {
        b.field("center", &Collider::center).field("isTrigger", &Collider::isTrigger_);
    }

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    bool isTrigger_ = false;
};

}  // namespace engine
