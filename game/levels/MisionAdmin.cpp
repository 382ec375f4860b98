#include "game/levels/MisionAdmin.h"

#include "engine/core/Scene.h"
#include "engine/core/Send.h"
#include "game/contract/Names.h"

namespace game {

void MisionAdmin::bind(engine::Binding<MisionAdmin>& b) {
    b.field("AdministradorDelNivel", &MisionAdmin::AdministradorDelNivel)
        .handler<&MisionAdmin::Fin>(msg::Fin);
}

// A relay on an enemy cloned later finds the manager at the clone's own creation.
void MisionAdmin::start() {
    engine::GameObject* admin = scene().find(objects::AdministradorDelNivel);
    AdministradorDelNivel = admin ? &admin->transform() : nullptr;
}

// Without a manager in the scene the report goes nowhere, quietly.
void MisionAdmin::Fin() {
    if (engine::Transform* admin = AdministradorDelNivel.get()) engine::send(*admin, msg::Findelamision);
}

}  // namespace game
