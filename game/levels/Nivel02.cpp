#include "game/levels/Nivel02.h"

#include "engine/core/Log.h"
#include "engine/core/Send.h"
#include "game/contract/Names.h"

namespace game {

void Nivel02::bind(engine::Binding<Nivel02>& b) {
    bindComunes(b);
    b.field("mision", &Nivel02::mision)
     .field("Puertas", &Nivel02::Puertas)
     .field("entrada", &Nivel02::entrada)
     .handler<&Nivel02::Findelamision>(msg::Findelamision);
}

void Nivel02::Inicio() { texto(0); }

// The reports before 6 come from fighters placed in the scene. Four reports separate most
// steps, so a new wave of five arrives while one of the last still stands.
void Nivel02::Paso(std::int32_t numero) {
    switch (numero) {
    case 2: texto(1); break;
    case 6: texto(2); oleada(0); break;
    case 10: puerta(0); texto(3); oleada(1); break;
    case 14: texto(4); aparecer(PeleadorGefe, 1); break;
    case 15: puerta(1); texto(5); oleada(2); break;
    case 19: texto(6); oleada(3); break;
    case 23: texto(7); oleada(2); break;
    case 27: puerta(2); texto(8); oleada(4); break;
    case 31: texto(9); abrir(entrada ? &entrada->gameObject() : nullptr); break;
    default: break;
    }
}

void Nivel02::puerta(std::size_t i) {
    engine::Transform* door = i < Puertas.size() ? Puertas[i].get() : nullptr;
    if (door) engine::send(*door, msg::Destruible);
    else engine::debugLog(gameObject().name + ": no door " + std::to_string(i) + " to make breakable");
}

} // namespace game
