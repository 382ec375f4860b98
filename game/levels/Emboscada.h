// game/levels/Emboscada.h — enemies held back for an entrance: the objects in `Aparecen` are
// hidden in the scene and show (their creation runs then) `Segundos` of game time after the
// level starts, or sooner when the player walks into this object's trigger volume, if it has
// one. Once only.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <vector>

namespace game {

class Emboscada : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Aparecen;  ///< shown together
    float Segundos = 0;                                     ///< s of game time; 0: only the trigger

    /// Whether they have shown.
    bool aparecieron() const { return hecho_; }

    static void bind(engine::Binding<Emboscada>& b);

private:
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void aparecer();
    float tiempo_ = 0;
    bool hecho_ = false;
};

}  // namespace game
