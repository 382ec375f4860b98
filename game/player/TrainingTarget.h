// game/player/TrainingTarget.h — a training target for the sandbox street: an object tagged
// "Fighter" that only writes down every hit, push and warning that reaches it, in order.
// It stands in for the street fighters until they exist; it never moves, hurts or dies.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

class TrainingTarget : public engine::Component {
public:
    struct Received {
        std::string_view message;  ///< "Dano1", "Dano2", "Empujar", "Empujar2" or "PreGolpe"
        std::int32_t damage = 0;   ///< for the two hits
        engine::Vec3 from{0};      ///< the attacker's position, for the two pushes
    };
    std::vector<Received> received;
    bool logHits = true;  ///< also print each hit to the debug log

    /// How many of `message` arrived.
    int count(std::string_view message) const;

    static void bind(engine::Binding<TrainingTarget>& b);

private:
    void Dano1(std::int32_t Damage);
    void Dano2(std::int32_t Damage);
    void Empujar(engine::Vec3 EnemyPos);
    void Empujar2(engine::Vec3 EnemyPos);
    void PreGolpe();
};

}  // namespace game
