#include "game/levels/Nivel04.h"

#include "game/contract/Names.h"

namespace game {

void Nivel04::bind(engine::Binding<Nivel04>& b) { bindCadena(b, true); }

namespace {
using namespace accion;

// Its enemies are all placed in the scene; the third report opens the gate, behind which the
// exit stands open from the start.
const Cadena& laCadena() {
    static const Cadena kCadena{{texto(0)}, {{3, {texto(1), abrir(objects::Porton01)}}}};
    return kCadena;
}
}  // namespace

const Cadena& Nivel04::cadena() const { return laCadena(); }

}  // namespace game
