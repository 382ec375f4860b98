#include "game/levels/Nivel03.h"

namespace game {

void Nivel03::bind(engine::Binding<Nivel03>& b) { bindCadena(b, true); }

namespace {
using namespace accion;

// Its enemies are all placed in the scene; the fifth report opens the exit.
const Cadena& laCadena() {
    static const Cadena kCadena{{texto(0)}, {{5, {texto(1), abrir()}}}};
    return kCadena;
}
}  // namespace

const Cadena& Nivel03::cadena() const { return laCadena(); }

}  // namespace game
