#include "game/progress/AvanceDelNivel.h"

#include "engine/core/Runtime.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"

namespace game {

void AvanceDelNivel::bind(engine::Binding<AvanceDelNivel>& b) { b.field("Nivel", &AvanceDelNivel::Nivel); }

std::int32_t nivelAlcanzado(const engine::Runtime& rt) {
    const auto avance = fetchIn<DataAvance>(rt, progressFile(rt.dataFolder));
    return avance ? avance->NivelAlcanzado : 0;
}

// Replaying an early level keeps the furthest one: only a step forward is written.
void AvanceDelNivel::start() {
    if (Nivel <= nivelAlcanzado(runtime())) return;
    storeIn(runtime(), DataAvance{Nivel}, progressFile(runtime().dataFolder));
}

}  // namespace game
