/*
 * Keeps a log of the fighter messages sent to its object. Each handler appends one entry to the
 * shared list in order of arrival, and count() searches that list afterwards; nothing here removes
 * entries, so totals run on.
 */
#include "game/player/TrainingTarget.h"

#include "engine/core/Log.h"
#include "game/contract/Names.h"

#include <algorithm>
#include <string>

namespace game {

void TrainingTarget::bind(engine::Binding<TrainingTarget>& b) {
    using T = TrainingTarget;
    b.field("logHits", &T::logHits)
        .handler<&T::Dano1>(msg::Dano1)
        .handler<&T::Dano2>(msg::Dano2)
        .handler<&T::Empujar>(msg::Empujar)
        .handler<&T::Empujar2>(msg::Empujar2)
        .handler<&T::PreGolpe>(msg::PreGolpe);
}

// Matches the whole name, so "Dano1" does not include "Dano2" hits; a name that never arrived
// gives 0.
int TrainingTarget::count(std::string_view message) const {
    return static_cast<int>(std::count_if(received.begin(), received.end(),
                                          [&](const Received& r) { return r.message == message; }));
}

void TrainingTarget::Dano1(std::int32_t Damage) {
    // The entry is made whether or not logHits is set; the flag only governs the print. The
    // entry's name is a view, so the text behind it must outlive the list.
    received.push_back({msg::Dano1.name, Damage, {}});
    if (logHits) engine::debugLog(gameObject().name + " took " + std::to_string(Damage));
}

void TrainingTarget::Dano2(std::int32_t Damage) {
    received.push_back({msg::Dano2.name, Damage, {}});
    if (logHits) engine::debugLog(gameObject().name + " took a heavy " + std::to_string(Damage));
}

void TrainingTarget::Empujar(engine::Vec3 EnemyPos) { received.push_back({msg::Empujar.name, 0, EnemyPos}); }
void TrainingTarget::Empujar2(engine::Vec3 EnemyPos) { received.push_back({msg::Empujar2.name, 0, EnemyPos}); }
void TrainingTarget::PreGolpe() { received.push_back({msg::PreGolpe.name, 0, {}}); }

}  // namespace game
