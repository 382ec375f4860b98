#include "game/levels/Nivel04.h"

#include "engine/core/Scene.h"
#include "game/contract/Names.h"

namespace game {

void Nivel04::bind(engine::Binding<Nivel04>& b) {
    bindComunes(b);
    b.field("mision", &Nivel04::mision)
     .field("Puertas", &Nivel04::Puertas)
     .field("entrada", &Nivel04::entrada)
     .handler<&Nivel04::Findelamision>(msg::Findelamision);
}

// Its enemies are all placed in the scene; the third report opens the gate, behind which the
// exit stands open from the start.
void Nivel04::Inicio() { texto(0); }

void Nivel04::Paso(std::int32_t numero) {
    if (numero != 3) return;
    texto(1);
    abrir(scene().find(objects::Porton01));
}

} // namespace game
