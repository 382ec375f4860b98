// game/levels/Porton.h — a gate that glides from its closed point toward its open point once
// told to open, covering a fixed share of the remaining way each frame, so it slows down as
// it nears the open point. It never closes.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace game {

class Porton : public engine::Component {
public:
    engine::Ref<engine::Transform> PuntoA;         ///< closed position
    engine::Ref<engine::Transform> PuntoB;         ///< open position
    engine::Ref<engine::Transform> MainTransform;  ///< the moving part
    float smooft = 0;                              ///< share of the remaining way per frame, 0 to 1
    bool Abierto = false;                          ///< opening

    static void bind(engine::Binding<Porton>& b);

private:
    void start() override;
    void update() override;
    void Abrir();
};

}  // namespace game
