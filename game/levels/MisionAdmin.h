// game/levels/MisionAdmin.h — the mission relay on every enemy that counts: when its enemy
// dies ("Fin" from the enemy's own code) it reports to the level's mission script on
// "AdministradorDelNivel".
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace game {

class MisionAdmin : public engine::Component {
public:
    engine::Ref<engine::Transform> AdministradorDelNivel;  ///< found at creation

    static void bind(engine::Binding<MisionAdmin>& b);

private:
    void start() override;
    void Fin();
};

}  // namespace game
