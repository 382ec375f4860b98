// game/progress/AvanceDelNivel.h — marks a level as reached: on the story pages that lead into
// level `Nivel`, it raises the furthest level in "Avance.Data" to it (never lowers it), so the
// menu can offer "Continuar" and the choice of every level reached.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <cstdint>

namespace engine {
class Runtime;
}

namespace game {

class AvanceDelNivel : public engine::Component {
public:
    std::int32_t Nivel = 0;  ///< the level these pages open, 1 to 4

    static void bind(engine::Binding<AvanceDelNivel>& b);

private:
    void start() override;
};

/// The furthest level in the runtime's progress file; when that file is damaged or missing,
/// its last good copy's; 0 when neither is kept.
std::int32_t nivelAlcanzado(const engine::Runtime& rt);

}  // namespace game
