// The fighter's swings. Each press starts its own sequence: the first step decides whether
// the press fits the combo clock, fires the swing and steps forward; after the wait the hit
// step looks at the eyes ray of that moment. Note the crossing: each combo kind waits by the
// other kind's record.
#include "game/player/BeatEmUpPlayerV03.h"

#include "engine/core/Log.h"
#include "engine/core/Send.h"
#include "engine/physics/Collider.h"
#include "game/contract/Names.h"

namespace game {

using engine::wait;

namespace {
// A first hit needs this much clock since the last swing, s.
constexpr float kPrimerGolpe = 0.2f;
constexpr float kCosteEspecial = 25;
} // namespace

engine::GameObject* BeatEmUpPlayerV03::ObjetivoEnRango(float rango, bool inclusive) const {
    const engine::RaycastHit& hit = playerVar.hit;
    const bool dentro = inclusive ? hit.distance <= rango : hit.distance < rango;
    engine::Collider* c = hit.collider.get();
    if (!dentro || !c || !c->gameObject().compareTag(tags::Fighter)) return nullptr;
    return &c->gameObject();
}

void BeatEmUpPlayerV03::AvisarGolpe() {
    // The warning reaches as far as a weapon does, so a dodger may hear a swing that misses.
    if (engine::GameObject* o = ObjetivoEnRango(datosCombosArmas.RangoGolpear, false))
        engine::send(*o, msg::PreGolpe);
}

engine::Sequence BeatEmUpPlayerV03::CombosDeGolpes() {
    if (EnEstado(anim::Dano2) || EnEstado(anim::Dano1)) co_return;
    float& tc = datosCombos.tiempoCombo;
    int golpe = 0;
    switch (datosCombos.Combo) {
    case 0:
        for (std::string_view estado : {anim::Golpe3, anim::GolpeEspecial, anim::GolpeArma3, anim::Dano2, anim::Dano1})
            if (EnEstado(estado)) co_return;
        if (!(tc > kPrimerGolpe)) co_return;
        tc = 0;
        Disparar(anim::Golpe1);
        datosCombos.Combo = 1;
        DarUnPaso(Jugador.FuerzaEmpuje, playerVar.Rb.get());
        AvisarGolpe();
        golpe = 1;
        co_await wait(Valor(datosCombosArmas.tiempoParaMandarGolpe, 0));
        break;
    case 1:
        if (!(tc > Valor(datosCombos.tiempoPorLosCombos, 1))) co_return;
        tc = 0;
        Disparar(anim::Golpe2);
        datosCombos.Combo = 2;
        DarUnPaso(Jugador.FuerzaEmpuje, playerVar.Rb.get());
        AvisarGolpe();
        golpe = 2;
        co_await wait(Valor(datosCombosArmas.tiempoParaMandarGolpe, 1));
        break;
    case 2:
        if (!(tc > Valor(datosCombos.tiempoPorLosCombos, 2))) co_return;
        if (EnEstado(anim::Dano2)) co_return;
        datosCombos.Combo = 0;  // the third hit closes the chain at once
        tc = 0;
        DarUnPaso2(Jugador.FuerzaEmpuje, playerVar.Rb.get());
        Disparar(anim::Golpe3);
        AvisarGolpe();
        golpe = 3;
        // The third swing waits as long as the second: element 2 of the waits is never read.
        co_await wait(Valor(datosCombosArmas.tiempoParaMandarGolpe, 1));
        break;
    default:
        co_return;
    }

    // A swing already replaced by the next one or by a flinch does not land.
    static constexpr std::string_view kEstados[] = {anim::Golpe1, anim::Golpe2, anim::Golpe3};
    const std::string_view propio = kEstados[golpe - 1];
    engine::GameObject* objetivo = ObjetivoEnRango(datosCombos.RangoGolpear, false);
    if (objetivo && EnEstado(propio)) {
        const engine::Vec3 pos = transform().position();
        if (golpe < 3) {
            engine::send(*objetivo, msg::Dano1, Jugador.DanoN);
            engine::send(*objetivo, msg::Empujar, pos);
        } else {
            engine::send(*objetivo, msg::Empujar2, pos);
            engine::send(*objetivo, msg::Dano2, Jugador.DanoF);
        }
    }
    engine::debugLog(propio);  // the print names the swing
}

engine::Sequence BeatEmUpPlayerV03::CombosDeGolpesArmas() {
    float& tc = datosCombos.tiempoCombo;
    int golpe = 0;
    switch (datosCombos.Combo) {
    case 0:
        if (EnEstado(anim::GolpeArma3) || EnEstado(anim::GolpeEspecial)) co_return;
        if (!(tc > kPrimerGolpe)) co_return;
        tc = 0;
        Disparar(anim::GolpeArma1);
        datosCombos.Combo = 1;
        DarUnPaso(Jugador.FuerzaEmpuje, playerVar.Rb.get());
        golpe = 1;
        co_await wait(Valor(datosCombos.tiempoParaMandarGolpe, 0));
        break;
    case 1:
        if (!(tc > Valor(datosCombosArmas.tiempoPorLosCombos, 1))) co_return;
        tc = 0;
        Disparar(anim::GolpeArma2);
        datosCombos.Combo = 2;
        DarUnPaso(Jugador.FuerzaEmpuje, playerVar.Rb.get());
        golpe = 2;
        co_await wait(Valor(datosCombos.tiempoParaMandarGolpe, 1));
        break;
    case 2:
        if (!(tc > Valor(datosCombosArmas.tiempoPorLosCombos, 2))) co_return;
        datosCombos.Combo = 0;
        tc = 0;
        DarUnPaso2(Jugador.FuerzaEmpuje, playerVar.Rb.get());
        Disparar(anim::GolpeArma3);
        golpe = 3;
        co_await wait(Valor(datosCombos.tiempoParaMandarGolpe, 1));
        break;
    default:
        co_return;
    }

    // No state test here: a weapon swing lands even if a flinch cut its animation.
    // "DanoArma" is delivered at once; a weapon that breaks on it has already emptied the
    // damages, so swings 1 and 3 then send 0, while swing 2 has sent its full damage first.
    // The damages are reals; an integer handler gets them rounded, halves away from zero.
    if (engine::GameObject* objetivo = ObjetivoEnRango(datosCombosArmas.RangoGolpear, false)) {
        const engine::Vec3 pos = transform().position();
        const auto desgastar = [this] {
            if (engine::Transform* arma = ObjetoArma.get()) engine::send(*arma, msg::DanoArma);
        };
        switch (golpe) {
        case 1:
            desgastar();
            engine::send(*objetivo, msg::Dano1, datosCombosArmas.DanoN);
            engine::send(*objetivo, msg::Empujar, pos);
            break;
        case 2:
            engine::send(*objetivo, msg::Dano1, datosCombosArmas.DanoN);
            engine::send(*objetivo, msg::Empujar, pos);
            desgastar();
            break;
        default:
            desgastar();
            engine::send(*objetivo, msg::Empujar2, pos);
            engine::send(*objetivo, msg::Dano2, datosCombosArmas.DanoF);
            break;
        }
    }
    static constexpr std::string_view kPrints[] = {anim::Golpe1, anim::Golpe2, anim::Golpe3};
    engine::debugLog(kPrints[golpe - 1]);  // weapon swings print the bare-hand names too
}

engine::Sequence BeatEmUpPlayerV03::GolpeEspecial() {
    float& carga = datoGolpeEspecial.CargaDePoder;
    if (!(carga >= kCosteEspecial)) co_return;
    if (EnEstado(anim::GolpeEspecial) || EnEstado(anim::Dano1) || EnEstado(anim::Dano2)) co_return;
    carga -= kCosteEspecial;  // spent at the press, landed or not
    DarUnPaso2(datoGolpeEspecial.EmpujeEspecial, playerVar.Rb.get());
    Disparar(anim::GolpeEspecial);
    co_await wait(datoGolpeEspecial.tiempoParaMandarGolpe);

    // The special's reach includes its bound, unlike the combos'.
    if (engine::GameObject* objetivo = ObjetivoEnRango(datoGolpeEspecial.RangoEspecial, true)) {
        engine::send(*objetivo, msg::Empujar2, transform().position());
        engine::send(*objetivo, msg::Dano2, datoGolpeEspecial.DanoEspecial);
    }
}

} // namespace game
