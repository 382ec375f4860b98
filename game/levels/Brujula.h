// game/levels/Brujula.h — the compass: an arrow on the screen pointing from the player toward
// one enemy (the last object tagged "Fighter" the search found), with a label that shows how
// far away it is beyond the first 4 m. It turns in the screen plane by the bearing between
// the two on the ground; heights are ignored.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

#include <vector>

namespace game {

class Brujula : public engine::Component {
public:
    engine::Ref<engine::Transform> Target;                 ///< the enemy pointed at; may be preset
    std::vector<engine::Ref<engine::GameObject>> Targets;  ///< candidates of the latest search
    engine::Ref<engine::Transform> Player;                 ///< found 0.5 s after creation
    float Distancia = 0;                                   ///< shown distance, m
    float angulo = 0;                                      ///< bearing of the arrow, degrees
    engine::Ref<engine::Label> DistanceText;               ///< shows the distance

    static void bind(engine::Binding<Brujula>& b);

private:
    void start() override;
    void update() override;

    void BuscarPlayer();
    void BuscarObjetivos();
    void DeterminarObjetivo();
    void Distan();
    void Apuntar();
};

}  // namespace game
