// The boss's fighting half: two combos built from three blows, the special blow, the dodge,
// hits and knock-back taken, and the death with its drop and mission report.
#include "game/boss/IA_Gefe01.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"
#include "engine/physics/Collider.h"
#include "game/contract/Names.h"
#include "game/fighters/Cuerpo.h"

#include <array>
#include <string>

namespace game {

using engine::Vec3;
using engine::wait;

namespace {
constexpr float kEntreGolpes = 0.25f;           // from one blow's strike to the next blow's start, s
constexpr float kInvulnerableAlGolpear = 0.1f;  // added as each blow begins, s
constexpr float kAlcanceGolpe = 0.8f;           // reach of a strike from the eyes, m
constexpr float kInvulnerableDano2 = 3;         // after a strong hit taken, s
constexpr std::int32_t kCarasEsquivar = 20;     // the dodge draw is 0 to 19

struct DatosGolpe {
    std::array<std::string_view, 5> bloqueos;  // states in which the blow does not begin, in test order
    std::string_view trigger;
    float IA_Gefe01::*espera;
    bool fuerte;       // strikes with "Dano2"
    bool cuentaAntes;  // counted in contaCombo even when it does not begin
};

const DatosGolpe kGolpes[] = {
    {{anim::Dano2, anim::Dano1, anim::Esquivar, anim::GolpeEspecial, anim::Golpe3}, anim::Golpe1, &IA_Gefe01::Tgolpe1, false, false},
    {{anim::Esquivar, anim::Dano1, anim::Dano2, anim::GolpeEspecial, anim::Golpe3}, anim::Golpe2, &IA_Gefe01::Tgolpe2, false, false},
    {{anim::Dano2, anim::Dano1, anim::Esquivar, anim::GolpeEspecial, anim::Golpe3}, anim::Golpe3, &IA_Gefe01::Tgolpe3, true, true},
};
}  // namespace

// ---- combos ----------------------------------------------------------------------------

// Each blow begins 0.25 s after the previous one strikes. The count is cleared once the second
// blow has begun, so the next decision may start a combo while this one still runs.
engine::Sequence IA_Gefe01::ComboDoble() {
    run(Golpe1());
    co_await wait(Tgolpe1 + kEntreGolpes);
    run(Golpe2());
    contaCombo = 0;
}

engine::Sequence IA_Gefe01::ComboTriple() {
    run(ComboDoble());
    co_await wait(Tgolpe1 + kEntreGolpes + Tgolpe2 + kEntreGolpes);
    run(Golpe3());
    contaCombo = 0;
}

engine::Sequence IA_Gefe01::Golpe1() { return Golpe(0); }
engine::Sequence IA_Gefe01::Golpe2() { return Golpe(1); }
engine::Sequence IA_Gefe01::Golpe3() { return Golpe(2); }

// A blow that cannot begin ends there; its combo goes on with the next one on schedule.
engine::Sequence IA_Gefe01::Golpe(int cual) {
    const DatosGolpe& g = kGolpes[cual];
    if (g.cuentaAntes) ++contaCombo;
    for (std::string_view estado : g.bloqueos)
        if (enEstado(estado)) co_return;
    if (Ir || murio) co_return;  // a walking boss does not swing
    tiempoInvulnerable += kInvulnerableAlGolpear;
    if (!g.cuentaAntes) ++contaCombo;
    disparar(g.trigger);
    DarUnPaso();
    co_await wait(this->*g.espera);
    golpear(g.fuerte);
}

// No component starts the special; a scene may, by name. It tests neither walking nor death.
engine::Sequence IA_Gefe01::GolpeEspecial() {
    if (enAlguno({anim::Dano2, anim::Dano1, anim::Esquivar, anim::Golpe1, anim::Golpe2, anim::Golpe3, anim::GolpeEspecial}))
        co_return;
    disparar(anim::GolpeEspecial);
    co_await wait(TgolpeEspecial);
    GolpearF();
}

void IA_Gefe01::GolpeEspecialPorNombre() { run(GolpeEspecial()); }

void IA_Gefe01::Golpear() { golpear(false); }
void IA_Gefe01::GolpearF() { golpear(true); }

// The eyes ray of the latest frame decides: the player within 0.8 m of the eyes, and the boss
// not flinching or dodging. The damages are reals; the player's handlers get them rounded.
void IA_Gefe01::golpear(bool fuerte) {
    engine::Collider* c = hit.collider.get();
    if (!c || !(hit.distance < kAlcanceGolpe) || !c->gameObject().compareTag(tags::Player)) return;
    if (enAlguno({anim::Dano2, anim::Dano1, anim::Esquivar})) return;
    if (fuerte) engine::send(c->gameObject(), msg::Dano2, EstadoIA.DanoF);
    else engine::send(c->gameObject(), msg::Dano1, EstadoIA.DanoN);
}

// ---- the dodge and hits taken ----------------------------------------------------------

// The player warns of each bare-hand swing as it begins; the chance is (evadir + 1) in 20.
void IA_Gefe01::PreGolpe() {
    if (enAlguno({anim::GolpeEspecial, anim::Revivir, anim::RecojerArma, anim::Dano2, anim::Golpe1, anim::Golpe2,
                  anim::Golpe3, anim::Muerto}))
        return;
    if (runtime().random.range(0, kCarasEsquivar) <= evadir) disparar(anim::Esquivar);
}

// Light hits grant no invulnerability and keep landing while "Dano1" plays.
void IA_Gefe01::Dano1(std::int32_t Damage) {
    if (enAlguno({anim::RecojerArma, anim::Revivir, anim::Esquivar, anim::Dano2, anim::Muerto})) return;
    if (murio || tiempoInvulnerable > 0 || EstadoIA.Vida <= 0) return;
    disparar(anim::Dano1);
    sonar(cuerpo::kSonidoDano);
    EstadoIA.Vida -= static_cast<float>(Damage);
    if (EstadoIA.Vida <= 0 && !murio) Muerto();
}

// Invulnerability does not stop a strong hit; it starts it over.
void IA_Gefe01::Dano2(std::int32_t Damage) {
    if (enAlguno({anim::Revivir, anim::RecojerArma, anim::Esquivar, anim::Dano2, anim::Muerto})) return;
    if (murio || EstadoIA.Vida <= 0) return;
    disparar(anim::Dano2);
    sonar(cuerpo::kSonidoDano);
    tiempoInvulnerable = kInvulnerableDano2;
    EstadoIA.Vida -= static_cast<float>(Damage);
    if (EstadoIA.Vida <= 0 && !murio) Muerto();
}

void IA_Gefe01::Empujar(Vec3 EnemyPos) { empujar(EnemyPos, 1); }
void IA_Gefe01::Empujar2(Vec3 EnemyPos) { empujar(EnemyPos, 2); }

// Not normalised: a farther attacker pushes harder. No test of death, so the fallen boss
// still slides until it is removed.
void IA_Gefe01::empujar(Vec3 EnemyPos, float factor) {
    if (enEstado(anim::Dano2) || tiempoInvulnerable > 0) return;
    cuerpo::empujar(rb.get(), transform().position(), EnemyPos, FuerzaEmpuje, factor, runtime().time.fixedDeltaTime());
}

void IA_Gefe01::Tiempo() { cuerpo::descontar(tiempoInvulnerable, runtime().time.deltaTime); }

// ---- death -----------------------------------------------------------------------------

void IA_Gefe01::Muerto() {
    disparar(anim::Muerto);
    murio = true;
    tiempoInvulnerable = 0;
    run(MuerteFinal());
    sonar(cuerpo::kSonidoMuerte);  // cuts off the hurt sound the killing hit started
}

// Unlike a street fighter, the boss says so at its end when it has nothing to drop.
engine::Sequence IA_Gefe01::MuerteFinal() {
    co_await wait(cuerpo::kAntesDeDesaparecer);
    if (Items.empty()) engine::debugLog("IA_Gefe01 on '" + gameObject().name + "': no Items to drop");
    cuerpo::desaparecer(*this, Items);
}

}  // namespace game
