// engine/physics/Physics.h — what game code asks of the physics world: ray casts, and the
// set-up that plugs Bullet into the runtime.
//
//     RuntimeHooks hooks;
//     hooks.makePhysics = engine::makePhysics;
//     registerPhysicsComponents(runtime.registry);
#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class Collider;
class ComponentRegistry;
class GameObject;
class Scene;
class ScenePhysics;

/// The closest collider a ray met; empty (null collider, distance 0) on a miss.
struct RaycastHit {
    Ref<Collider> collider;
    float distance = 0;  ///< metres from the ray's origin
    Vec3 point{0};       ///< where the ray met the collider, world space
    explicit operator bool() const { return collider.get() != nullptr; }
};

/// The closest hit along `ray`, without length limit. Skipped: colliders on the IgnoreRaycast
/// layer, shapes the ray starts inside, and the caster's own colliders — those of `ignore`,
/// of its parents and descendants, and every collider attached to the same rigid body (so a
/// fighter's eye camera, a child of its body, never sees the fighter). Trigger volumes on
/// other layers are hit.
RaycastHit raycast(Scene& scene, const Ray& ray, const GameObject* ignore = nullptr);

/// The ray through the centre of a camera: from its position along its forward axis.
Ray centreRay(const Camera& camera);
/// raycast along centreRay, skipping the camera's object and its relatives as above.
RaycastHit raycastFromCentre(const Camera& camera);

/// The physics world of a fresh scene; fits RuntimeHooks::makePhysics.
std::unique_ptr<ScenePhysics> makePhysics(Scene& scene);

/// "RigidBody", "BoxCollider", "SphereCollider", "CapsuleCollider", "PlaneCollider" with their
/// scene fields.
void registerPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
