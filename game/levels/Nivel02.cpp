#include "game/levels/Nivel02.h"

namespace game {

void Nivel02::bind(engine::Binding<Nivel02>& b) { bindCadena(b, true); }

namespace {
using namespace accion;

// The reports before 6 come from fighters placed in the scene. Four reports separate most
// steps, so a new wave of five arrives while one of the last still stands.
const Cadena& laCadena() {
    static const Cadena kCadena{
        {texto(0)},
        {{2, {texto(1)}},
         {6, {texto(2), oleada(0)}},
         {10, {puerta(0), texto(3), oleada(1)}},
         {14, {texto(4), gefe(1)}},
         {15, {puerta(1), texto(5), oleada(2)}},
         {19, {texto(6), oleada(3)}},
         {23, {texto(7), oleada(2)}},
         {27, {puerta(2), texto(8), oleada(4)}},
         {31, {texto(9), abrir()}}}};
    return kCadena;
}
}  // namespace

const Cadena& Nivel02::cadena() const { return laCadena(); }

}  // namespace game
