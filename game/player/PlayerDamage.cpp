// Hits and knock-back taken, the death with its revive-or-game-over rule, and the handlers
// through which the level, the pickups and the saved game change lives, health and charge.
#include "game/player/BeatEmUpPlayerV03.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Send.h"
#include "game/contract/Names.h"
#include "game/contract/Saturada.h"

#include <algorithm>
#include <string>

namespace game {

namespace {
constexpr float kGolpeIgnorado = 0.1f;      // a hit is ignored while more invulnerability is left, s
constexpr float kInvulnerableDano2 = 3.0f;  // after a heavy hit, s
constexpr float kEsperaMuerte = 6;          // death to revive or game over, s
constexpr float kInvulnerableRevivir = 6.0f;
constexpr std::int32_t kVidaMaxima = 100;
constexpr float kCargaMaxima = 100;
constexpr std::string_view kVidasRecibidas = "Vidas Recibidas: ";
constexpr std::string_view kVidasExtrasRecibidas = "Vidas Extras Recibidas: ";
// A count of lives below 0 (a hand-edited or foreign saved file) would never reach the 0 that
// ends the game, so the fighter would lie dead for good: such a count is read as 0.
std::int32_t vidasSumadas(std::int32_t vidas, std::int32_t mas) { return std::max(sumaSaturada(vidas, mas), 0); }
}  // namespace

bool BeatEmUpPlayerV03::GolpeIgnorado() const {
    return EnEstado(anim::GolpeEspecial) || EnEstado(anim::RecojerArma) || EnEstado(anim::Revivir) ||
           datosCombos.tiempoInvulnerable > kGolpeIgnorado || Jugador.Vida <= 0;
}

void BeatEmUpPlayerV03::Dano1(std::int32_t Damage) {
    if (GolpeIgnorado()) return;
    Disparar(anim::Dano1);
    if (AS) AS->play();
    datosCombos.Combo = 0;
    Jugador.Vida = restaSaturada(Jugador.Vida, Damage);  // no floor: the loop notices 0 or less on its next run
}

void BeatEmUpPlayerV03::Dano2(std::int32_t Damage) {
    if (GolpeIgnorado()) return;
    Disparar(anim::Dano2);
    if (AS) AS->play();
    datosCombos.Combo = 0;
    Jugador.Vida = restaSaturada(Jugador.Vida, Damage);
    datosCombos.tiempoInvulnerable = kInvulnerableDano2;
    // Knocked down, the fighter lets go of the weapon in hand, or forgets one lying in reach.
    if (engine::Transform* arma = ObjetoArma.get()) engine::send(*arma, msg::Soltar);
    ObjetoArma.reset();
    Arma = false;
}

void BeatEmUpPlayerV03::Empujar(engine::Vec3 EnemyPos) {
    if (datosCombos.tiempoInvulnerable > 0 || EnEstado(anim::RecojerArma)) return;
    empujar(EnemyPos, 1);
}

void BeatEmUpPlayerV03::Empujar2(engine::Vec3 EnemyPos) {
    if (datosCombos.tiempoInvulnerable > 0 || EnEstado(anim::RecojerArma)) return;
    empujar(EnemyPos, 2);
}

engine::Sequence BeatEmUpPlayerV03::Muerto() {
    Vivo = false;
    Disparar(anim::Muerto);
    co_await engine::wait(kEsperaMuerte);

    engine::GameObject* usuario = scene().find(objects::Usuario);
    if (Jugador.Vidas >= 1) {
        --Jugador.Vidas;
        if (playerVar.ContadorVida) playerVar.ContadorVida->text = std::to_string(Jugador.Vidas);
        Jugador.Vida = kVidaMaxima;
        Vivo = true;
        Disparar(anim::Vivo);
        datosCombos.tiempoInvulnerable = kInvulnerableRevivir;
        if (usuario) engine::send(*usuario, msg::ActualizarVidas, Jugador.Vidas);
    }
    // The last life revives and ends the game at once; none left ends it after the wait.
    if (Jugador.Vidas == 0 && usuario) engine::send(*usuario, msg::PlayerMuerto);
    if (!usuario && Jugador.Vidas >= 0)
        engine::debugLog("BeatEmUpPlayerV03: no object named '" + std::string(objects::Usuario) + "' to hear of the death");
}

void BeatEmUpPlayerV03::CargarVidas(std::int32_t VidasG) {
    Jugador.Vidas = vidasSumadas(Jugador.Vidas, VidasG);
    engine::debugLog(std::string(kVidasRecibidas) + std::to_string(VidasG));
}

void BeatEmUpPlayerV03::CargarVidasExtra(std::int32_t VidasExtra) {
    Jugador.Vidas = vidasSumadas(Jugador.Vidas, VidasExtra);
    engine::debugLog(std::string(kVidasExtrasRecibidas) + std::to_string(VidasExtra));
}

void BeatEmUpPlayerV03::RecargarVida(std::int32_t vida) {
    Jugador.Vida = std::min(sumaSaturada(Jugador.Vida, vida), kVidaMaxima);
}

void BeatEmUpPlayerV03::RecargarPoder(float Poder) {
    datoGolpeEspecial.CargaDePoder = std::min(datoGolpeEspecial.CargaDePoder + Poder, kCargaMaxima);
}

}  // namespace game
