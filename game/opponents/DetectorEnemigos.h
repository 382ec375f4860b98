// game/opponents/DetectorEnemigos.h — the sensing volume around a street fighter: while the
// player stands inside it, the fighter's marker sits on the player and the player is locked.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "game/opponents/IA_Peleador.h"

namespace game {

class DetectorEnemigos : public engine::Component {
public:
    engine::Ref<IA_Peleador> Peleador;  ///< the fighter this volume feeds

    static void bind(engine::Binding<DetectorEnemigos>& b);

private:
    void start() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

}  // namespace game
