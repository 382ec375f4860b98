// The fighter's side of the weapon exchange: the pick-up, and the handlers the weapon sends.
#include "game/player/BeatEmUpPlayerV03.h"

#include "engine/core/Send.h"
#include "game/contract/Names.h"

namespace game {

namespace {
constexpr float kEsperaRecoger = 0.25f;  // bend down to the weapon in hand, s
}  // namespace

engine::Sequence BeatEmUpPlayerV03::RecojerArma() {
    if (EnEstado(anim::RecojerArma) || EnEstado(anim::Golpe3)) co_return;
    Disparar(anim::RecojerArma);
    co_await engine::wait(kEsperaRecoger);
    if (engine::Transform* arma = ObjetoArma.get()) engine::send(*arma, msg::RecojerArma);
}

void BeatEmUpPlayerV03::SoltarArma() {
    if (engine::Transform* arma = ObjetoArma.get()) engine::send(*arma, msg::Soltar);
    datosCombosArmas.DanoN = 0;
    datosCombosArmas.DanoF = 0;
    ObjetoArma.reset();
    Arma = false;
    datosCombos.Combo = 0;
}

void BeatEmUpPlayerV03::ArmaEnMano(bool) { Arma = true; }

void BeatEmUpPlayerV03::DanoArmaN(float DanoN) { datosCombosArmas.DanoN = DanoN; }

void BeatEmUpPlayerV03::DanoArmaF(float DanoF) { datosCombosArmas.DanoF = DanoF; }

}  // namespace game
