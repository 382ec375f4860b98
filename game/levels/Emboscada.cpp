#include "game/levels/Emboscada.h"

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/contract/Names.h"

namespace game {

void Emboscada::bind(engine::Binding<Emboscada>& b) {
    b.field("Aparecen", &Emboscada::Aparecen).field("Segundos", &Emboscada::Segundos);
}

// Frame time stops with the clock, so a paused level holds the entrance back too.
void Emboscada::update() {
    if (hecho_ || Segundos <= 0) return;
    tiempo_ += runtime().time.deltaTime;
    if (tiempo_ >= Segundos) aparecer();
}

void Emboscada::onTriggerEnter(engine::Collider& other) {
    if (!hecho_ && other.gameObject().compareTag(tags::Player)) aparecer();
}

void Emboscada::aparecer() {
    hecho_ = true;
    for (auto& ref : Aparecen)
        if (engine::GameObject* o = ref.get()) o->setActive(true);
}

}  // namespace game
