// game/progress/Compra.h — one fighter's purchase, in a file named after its shop entry.
#pragma once

#include "game/savefile/RecordLayout.h"

#include <array>
#include <cstdint>

namespace game {

struct Compra {
    std::int32_t PersonajeID = 0;  ///< fighter id
    bool Comprado = false;         ///< the fighter has been bought

    bool operator==(const Compra&) const = default;
};

template <>
struct RecordLayout<Compra> {
    static constexpr std::string_view className = "Compra";
    static constexpr std::array<Field<Compra>, 2> fields{{
        {"PersonajeID", &Compra::PersonajeID},
        {"Comprado", &Compra::Comprado},
    }};
};

}  // namespace game
