// game/contract/FighterId.h — reading a per-fighter array by fighter id. A hand-edited or
// older save can hold an id the array lacks; reading past the array would crash, so entry 0
// stands in for it and one debug line says why.
#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Entry `id` of `entries`, or entry 0 (with one line naming `owner` and `field`) when `id`
/// is outside them or its entry is empty; none (with one line) when entry 0 is empty too.
template <class T>
const T* entradaDeLuchador(const std::vector<T>& entries, std::int32_t id, std::string_view owner, std::string_view field) {
    const auto n = static_cast<std::int64_t>(entries.size());
    if (id >= 0 && id < n && entries[static_cast<std::size_t>(id)]) return &entries[static_cast<std::size_t>(id)];
    const std::string who = std::string(owner) + ": " + std::string(field);
    if (entries.empty() || !entries.front()) {
        engine::debugLog(who + " has no entry for fighter " + std::to_string(id) + " and no entry 0 to use instead");
        return nullptr;
    }
    engine::debugLog(who + " has no entry for fighter " + std::to_string(id) + " (it holds " + std::to_string(n) +
                     "); entry 0 is used instead");
    return &entries.front();
}

}  // namespace game
