// game/progress/Compra.h — one fighter's purchase, in a file named after its shop entry.
#pragma once

#include "game/progress/RecordBinding.h"

#include <array>
#include <cstdint>

namespace game {

struct Compra {
    std::int32_t PersonajeID = 0;  ///< fighter id
    bool Comprado = false;         ///< the fighter has been bought

    static constexpr std::string_view className = "Compra";
    static constexpr auto fields = std::to_array<Field<Compra>>({
        {"PersonajeID", &Compra::PersonajeID},
        {"Comprado", &Compra::Comprado},
    });

    bool operator==(const Compra&) const = default;
    static void bind(engine::Binding<Compra>& b) { bindFromLayout(b); }
};

}  // namespace game
