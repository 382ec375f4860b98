// tests/game/progress/SavedRecordTypes.h — the game's one list of saved records as the test
// framework's list of types, so a typed test visits every record the game saves.
#pragma once

#include "game/progress/SavedRecords.h"

#include <gtest/gtest.h>

namespace progress_test {

template <class L>
struct TypesOf;
template <class... R>
struct TypesOf<game::RecordList<R...>> {
    using type = ::testing::Types<R...>;
};
using SavedRecordTypes = TypesOf<game::SavedRecords>::type;

}  // namespace progress_test
