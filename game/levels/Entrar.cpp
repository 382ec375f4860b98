/*
 * Gates a scene change behind a flag: the message sets it, and a later trigger entry by the player
 * acts on it.
 */
#include "game/levels/Entrar.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"
#include "engine/physics/Collider.h"
#include "game/contract/Names.h"

namespace game {

void Entrar::bind(engine::Binding<Entrar>& b) {
    b.field("Panel", &Entrar::Panel)
        .field("entrar", &Entrar::entrar)
        .field("SceneName", &Entrar::SceneName)
        .handler<&Entrar::Abrir>(msg::Abrir);
}

// Repeated messages change nothing, since only a trigger entry starts the load.
void Entrar::Abrir() { entrar = true; }

// Without "Usuario" the progress of this level is not saved, but the way on stays open.
void Entrar::onTriggerEnter(engine::Collider& other) {
    if (!entrar || !other.gameObject().compareTag(tags::Player)) return;
    if (engine::GameObject* panel = Panel.get()) panel->setActive(true);
    // The save goes out before the load is requested, because its receiver is looked up in the
    // current scene.
    if (engine::GameObject* usuario = scene().find(objects::Usuario)) engine::send(*usuario, msg::Save);
    else engine::debugLog("Entrar: no object named '" + std::string(objects::Usuario) + "' to save the game; loading '" + SceneName + "' all the same");
    runtime().loadScene(SceneName);
}

}  // namespace game
