/*
 * Pairs the fields of the player's five records with text names, so that a template can set them
 * per object. The binds only list names and members: no value is checked or clamped here, and the
 * limits are applied where the fighter's controller uses the records.
 */
#include "game/player/PlayerRecords.h"

namespace game {

void PlayerVar::bind(engine::Binding<PlayerVar>& b) {
    b.field("Animador", &PlayerVar::Animador)
        .field("Rb", &PlayerVar::Rb)
        .field("Ojos", &PlayerVar::Ojos)
        .field("JugadorRotador", &PlayerVar::JugadorRotador)
        .field("MedidorVida", &PlayerVar::MedidorVida)
        .field("MedidorEspecial", &PlayerVar::MedidorEspecial)
        .field("ContadorVida", &PlayerVar::ContadorVida);
}

void EstatusJugador::bind(engine::Binding<EstatusJugador>& b) {
    b.field("Vida", &EstatusJugador::Vida)
        .field("DanoN", &EstatusJugador::DanoN)
        .field("DanoF", &EstatusJugador::DanoF)
        .field("FuerzaEmpuje", &EstatusJugador::FuerzaEmpuje)
        .field("Vidas", &EstatusJugador::Vidas);
}

// Combo, tiempoCombo and tiempoInvulnerable are also working state, so a value set here is only
// where play begins. Combo must be 0 to 2: EmpezarGolpe starts no swing outside that range.
void DatosCombos::bind(engine::Binding<DatosCombos>& b) {
    b.field("Combo", &DatosCombos::Combo)
        .field("tiempoCombo", &DatosCombos::tiempoCombo)
        .field("tiempoParaMandarGolpe", &DatosCombos::tiempoParaMandarGolpe)
        .field("tiempoPorLosCombos", &DatosCombos::tiempoPorLosCombos)
        .field("RangoGolpear", &DatosCombos::RangoGolpear)
        .field("tiempoInvulnerable", &DatosCombos::tiempoInvulnerable);
}

// The controller overwrites both damages through DanoArmaN and DanoArmaF, and SoltarArma zeroes
// them.
void DatosCombosArmas::bind(engine::Binding<DatosCombosArmas>& b) {
    b.field("DanoN", &DatosCombosArmas::DanoN)
        .field("DanoF", &DatosCombosArmas::DanoF)
        .field("tiempoParaMandarGolpe", &DatosCombosArmas::tiempoParaMandarGolpe)
        .field("tiempoPorLosCombos", &DatosCombosArmas::tiempoPorLosCombos)
        .field("RangoGolpear", &DatosCombosArmas::RangoGolpear);
}

// A charge of 60 set here pays for two specials and leaves 10, too little for a third.
void DatosGolpeEspecial::bind(engine::Binding<DatosGolpeEspecial>& b) {
    b.field("CargaDePoder", &DatosGolpeEspecial::CargaDePoder)
        .field("DanoEspecial", &DatosGolpeEspecial::DanoEspecial)
        .field("EmpujeEspecial", &DatosGolpeEspecial::EmpujeEspecial)
        .field("tiempoParaMandarGolpe", &DatosGolpeEspecial::tiempoParaMandarGolpe)
        .field("RangoEspecial", &DatosGolpeEspecial::RangoEspecial);
}

}  // namespace game
