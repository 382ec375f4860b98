// engine/physics/bullet/Convert.h — between the engine's glm values and Bullet's.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

#include <btBulletDynamicsCommon.h>

namespace engine::bullet {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return Quat{q.w(), q.x(), q.y(), q.z()}; }

/// The world pose of a transform; scale is baked into the shapes instead.
inline btTransform poseOf(const Transform& t) { return btTransform(toBt(t.rotation()), toBt(t.position())); }

}  // namespace engine::bullet
