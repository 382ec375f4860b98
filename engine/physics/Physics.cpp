/*
 * Gives game code free functions over a scene's BulletWorld. The camera cast builds its ray, then
 * goes through the general raycast, which looks up the scene's world on each call. makePhysics
 * creates that world, and registration ties each component type to its name.
 */
#include "engine/physics/Physics.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

RaycastHit raycast(Scene& scene, const Ray& ray, const GameObject* ignore) {
    auto* world = BulletWorld::of(scene);
    // A scene without a BulletWorld reads as a miss, not an error.
    return world ? world->raycast(ray, ignore) : RaycastHit{};
}

Ray centreRay(const Camera& camera) {
    const Transform& t = camera.transform();
    return Ray{t.position(), t.forward()};
}

RaycastHit raycastFromCentre(const Camera& camera) {
    return raycast(camera.scene(), centreRay(camera), &camera.gameObject());
}

std::unique_ptr<ScenePhysics> makePhysics(Scene& scene) { return std::make_unique<BulletWorld>(scene); }

void registerPhysicsComponents(ComponentRegistry& registry) {
    registry.add<RigidBody>("RigidBody")
        .add<BoxCollider>("BoxCollider")
        .add<SphereCollider>("SphereCollider")
        .add<CapsuleCollider>("CapsuleCollider")
        .add<PlaneCollider>("PlaneCollider");
}

}  // namespace engine
