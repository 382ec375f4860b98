#include "game/levels/Nivel03.h"

#include "game/contract/Names.h"

namespace game {

void Nivel03::bind(engine::Binding<Nivel03>& b) {
    bindComunes(b);
    b.field("mision", &Nivel03::mision)
     .field("Puertas", &Nivel03::Puertas)
     .field("entrada", &Nivel03::entrada)
     .handler<&Nivel03::Findelamision>(msg::Findelamision);
}

// Its enemies are all placed in the scene; the fifth report opens the exit.
void Nivel03::Inicio() { texto(0); }

void Nivel03::Paso(std::int32_t numero) {
    if (numero != 5) return;
    texto(1);
    abrir(entrada ? &entrada->gameObject() : nullptr);
}

} // namespace game
