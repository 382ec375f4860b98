#include "game/levels/Nivel01.h"

#include "game/contract/Names.h"

namespace game {

void Nivel01::bind(engine::Binding<Nivel01>& b) { bindCadena(b, false); }

namespace {
using namespace accion;

// The first fighter's death brings four more; those four bring eleven standard fighters;
// those eleven bring the boss, whose death opens the exit: 1 + 4 + 11 + 1 = 17 reports.
const Cadena& laCadena() {
    static const Cadena kCadena{
        {nombradoExacto(0, 4), buscarBrujula(), texto(0)},
        {{1, {texto(1), nombrado(0, 0), nombrado(1, 2), nombrado(2, 4), nombrado(3, 3), avisarBrujula()}},
         {5, {texto(2), estandar(11)}},
         {16, {texto(3), gefe(4)}},
         {17, {texto(4), abrir(objects::Entrada)}}}};
    return kCadena;
}
}  // namespace

const Cadena& Nivel01::cadena() const { return laCadena(); }

}  // namespace game
