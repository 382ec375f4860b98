// game/levels/ObjetoDestruible.h — a breakable object (the doors of level 2): it takes hits
// only once made breakable, swaps its intact model for the broken one when its health runs
// out and is removed a while later.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace game {

class ObjetoDestruible : public engine::Component {
public:
    engine::Ref<engine::GameObject> PuertaBuena;  ///< the intact model
    engine::Ref<engine::GameObject> PuertaRota;   ///< the broken model
    std::int32_t Vida = 0;                        ///< health points
    float tiempoDestroy = 0;                      ///< s between breaking and removal
    bool Destructible = false;                    ///< takes hits

    void Dano1(std::int32_t Damage);
    void Dano2(std::int32_t Damage);

    static void bind(engine::Binding<ObjetoDestruible>& b);

private:
    void Destruible();
    void Destruir();
    void golpe(std::int32_t Damage);
};

}  // namespace game
