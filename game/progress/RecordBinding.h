// game/progress/RecordBinding.h — a saved record's fields as a scene sets them, taken from its
// layout: each field's name and member are written once, in the record's `fields`, for the
// file and for the scene alike.
#pragma once

#include "engine/core/Binding.h"
#include "game/savefile/RecordLayout.h"

#include <string>
#include <variant>

namespace game {

template <SavedRecord R>
void bindFromLayout(engine::Binding<R>& b) {
    for (const Field<R>& f : RecordLayout<R>::fields)
        std::visit([&](auto member) { b.field(std::string(f.name), member); }, f.member);
}

}  // namespace game
