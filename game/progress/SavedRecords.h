// game/progress/SavedRecords.h — every kind of record the game saves, in one list, for what
// must handle each of them by its class name (the save tool, the tests).
#pragma once

#include "game/progress/Compra.h"
#include "game/progress/DataAvance.h"
#include "game/progress/DataControles.h"
#include "game/progress/DataGame.h"
#include "game/progress/DataSonido.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace game {

template <class... R>
struct RecordList {};

using SavedRecords = RecordList<DataGame, Compra, DataControles, DataAvance, DataSonido>;

/// Calls f(std::type_identity<R>{}) for the saved record whose class name is `name`; false
/// when none is.
template <class F>
bool withRecordNamed(std::string_view name, F&& f) {
    return [&]<class... R>(RecordList<R...>) {
        auto tryOne = [&]<class One>(std::type_identity<One> kind) {
            if (name != RecordLayout<One>::className) return false;
            f(kind);
            return true;
        };
        return (tryOne(std::type_identity<R>{}) || ...);
    }(SavedRecords{});
}

/// The class names in a sentence: "A, B or C".
inline std::string savedRecordNames() {
    return []<class... R>(RecordList<R...>) {
        const std::string_view names[] = {RecordLayout<R>::className...};
        std::string text;
        for (std::size_t i = 0; i < std::size(names); ++i)
            text += std::string(i == 0 ? "" : i + 1 == std::size(names) ? " or "
                                                                        : ", ") +
                    std::string(names[i]);
        return text;
    }(SavedRecords{});
}

}  // namespace game
