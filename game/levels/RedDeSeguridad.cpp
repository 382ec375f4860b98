/*
 * Periodically sweeps the scene's objects, picks the active ones whose rigid body is below the
 * height limit, and moves them back inside the playable rectangle. start() arms the repeating call
 * by name, and bind ties that name to Revisar. No state is kept between sweeps, so a body that
 * falls again is caught again.
 */
#include "game/levels/RedDeSeguridad.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/contract/Names.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kPeriodo = 0.25f;  // s between looks: a body falls little more meanwhile
}  // namespace

void RedDeSeguridad::bind(engine::Binding<RedDeSeguridad>& b) {
    b.field("AlturaMinima", &RedDeSeguridad::AlturaMinima)
        .field("ZonaMin", &RedDeSeguridad::ZonaMin)
        .field("ZonaMax", &RedDeSeguridad::ZonaMax)
        .field("AlturaRegreso", &RedDeSeguridad::AlturaRegreso)
        .handler<&RedDeSeguridad::Revisar>(calls::Revisar);
}

void RedDeSeguridad::start() { invokeRepeating(calls::Revisar, kPeriodo, kPeriodo); }

void RedDeSeguridad::Revisar() {
    for (const auto& o : scene().objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        engine::RigidBody* rb = o->getComponent<engine::RigidBody>();
        if (!rb) continue;
        engine::Transform& t = o->transform();
        const engine::Vec3 p = t.position();
        if (p.y >= AlturaMinima) continue;
        // With the default zone, a body at (8, -6, 2) returns at (5, 0.5, 2). std::clamp needs
        // each ZonaMin value to be no greater than its ZonaMax partner.
        const engine::Vec3 vuelta{std::clamp(p.x, ZonaMin.x, ZonaMax.x), AlturaRegreso, std::clamp(p.z, ZonaMin.z, ZonaMax.z)};
        t.setPosition(vuelta);
        // Without this the speed gathered in the fall would carry on from the new position.
        if (!rb->isKinematic()) rb->setVelocity(engine::Vec3{0});
        engine::debugLog("RedDeSeguridad: '" + o->name + "' fell off the street and is put back on it");
    }
}

}  // namespace game
