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

// The three swings of each combo kind, in chain order.
constexpr std::string_view kManos[] = {anim::Golpe1, anim::Golpe2, anim::Golpe3};
constexpr std::string_view kArma[] = {anim::GolpeArma1, anim::GolpeArma2, anim::GolpeArma3};
// Which of the other kind's waits each swing takes: the third waits as long as the second,
// so element 2 of the waits is never read.
constexpr std::size_t kEspera[] = {0, 1, 1};
}  // namespace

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

// The first step of either combo: the swing the chain is at, if the clock lets it start (the
// first needs kPrimerGolpe, swings 2 and 3 their elements of `umbrales`); it fires, steps
// forward (harder on the third, which closes the chain at once) and maybe warns the target.
// Returns the swing's number, 1 to 3, or 0 when nothing starts.
int BeatEmUpPlayerV03::EmpezarGolpe(const std::string_view (&triggers)[3], const std::vector<float>& umbrales, bool avisar) {
    const std::int32_t combo = datosCombos.Combo;
    if (combo < 0 || combo > 2) return 0;
    float& tc = datosCombos.tiempoCombo;
    const float umbral = combo == 0 ? kPrimerGolpe : Valor(umbrales, static_cast<std::size_t>(combo));
    if (!(tc > umbral)) return 0;
    tc = 0;
    const bool cierra = combo == 2;
    datosCombos.Combo = cierra ? 0 : combo + 1;
    if (cierra) DarUnPaso2(Jugador.FuerzaEmpuje, playerVar.Rb.get());
    else DarUnPaso(Jugador.FuerzaEmpuje, playerVar.Rb.get());
    Disparar(triggers[combo]);
    if (avisar) AvisarGolpe();
    return combo + 1;
}

engine::Sequence BeatEmUpPlayerV03::CombosDeGolpes() {
    if (EnEstado(anim::Dano2) || EnEstado(anim::Dano1)) co_return;
    if (datosCombos.Combo == 0)
        for (std::string_view estado : {anim::Golpe3, anim::GolpeEspecial, anim::GolpeArma3})
            if (EnEstado(estado)) co_return;
    const int golpe = EmpezarGolpe(kManos, datosCombos.tiempoPorLosCombos, true);
    if (golpe == 0) co_return;
    co_await wait(Valor(datosCombosArmas.tiempoParaMandarGolpe, kEspera[golpe - 1]));

    // A swing already replaced by the next one or by a flinch does not land.
    const std::string_view propio = kManos[golpe - 1];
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
    if (datosCombos.Combo == 0 && (EnEstado(anim::GolpeArma3) || EnEstado(anim::GolpeEspecial))) co_return;
    const int golpe = EmpezarGolpe(kArma, datosCombosArmas.tiempoPorLosCombos, false);
    if (golpe == 0) co_return;
    co_await wait(Valor(datosCombos.tiempoParaMandarGolpe, kEspera[golpe - 1]));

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
    engine::debugLog(kManos[golpe - 1]);  // weapon swings print the bare-hand names too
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

}  // namespace game
