#include "game/player/Structuras.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/contract/Names.h"

#include <cmath>

namespace game {

namespace {
constexpr float kRadToDeg = 57.29578f;

void setBools(engine::Animator* a, bool caminar, bool correr) {
    if (!a) return;
    a->setBool(anim::Caminar, caminar);
    a->setBool(anim::Correr, correr);
}
}  // namespace

void Structuras::Moverse(float x, float y, float Caminar, float Correr, float RotSuabe, bool Corriendo,
                         engine::Animator* Animador) {
    // atan2(x, y): stick up is 0 degrees (world forward), right is 90 (world right).
    const float angle = std::atan2(x, y) * kRadToDeg;
    if (x == 0 && y == 0) {
        setBools(Animador, false, false);
        return;
    }
    const float dt = runtime().time.deltaTime;
    engine::Transform& t = transform();
    // The step goes along the facing of the last frame; the turn comes after it.
    t.translateLocal({0, 0, (Corriendo ? Correr : Caminar) * dt});
    t.setRotation(engine::nlerp(t.rotation(), engine::eulerDegrees(0, angle, 0), RotSuabe));
    setBools(Animador, !Corriendo, Corriendo);
}

void Structuras::DarUnPaso(std::int32_t Empuje, engine::RigidBody* rb) {
    if (!rb) return;
    rb->addForce(transform().forward() * static_cast<float>(Empuje) * runtime().time.fixedDeltaTime());
}

void Structuras::DarUnPaso2(std::int32_t Empuje, engine::RigidBody* rb) {
    if (!rb) return;
    rb->addForce(transform().forward() * static_cast<float>(Empuje) * 1.5f * runtime().time.fixedDeltaTime());
}

}  // namespace game
