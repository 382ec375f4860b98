/*
 * Follows a run by sampling it: watch() keeps the fighter's last numbers and the money shown and
 * counts deaths, and summary() prints them with the scene name and time read at that moment. It
 * therefore has to be watched during play, or the line shows the starting values. The hash
 * function is static and reads the scene afresh, using none of what watch() kept.
 */
#include "game/autoplay/RunReport.h"

#include "engine/core/Runtime.h"
#include "engine/core/StateHash.h"
#include "engine/ui/Label.h"
#include "game/contract/Names.h"
#include "game/boss/IA_Gefe01.h"
#include "game/levels/CadenaDeMisiones.h"
#include "game/opponents/IA_Peleador.h"
#include "game/player/BeatEmUpPlayerV03.h"

#include <cstdio>

namespace game::autoplay {
namespace {

const BeatEmUpPlayerV03* fighter(engine::Scene& s) {
    const engine::GameObject* o = s.findWithTag(tags::Player);
    return o ? o->getComponent<BeatEmUpPlayerV03>() : nullptr;
}

/// The money as the HUD shows it; empty when the scene shows none.
std::string moneyShown(engine::Scene& s) {
    const engine::GameObject* o = s.find(objects::ContadorDeDinero);
    const auto* l = o ? o->getComponent<engine::Label>() : nullptr;
    return l ? l->text : std::string();
}

}  // namespace

void RunReport::watch(engine::Runtime& rt) {
    engine::Scene& s = rt.scene();
    // Another scene has its own objects, so the noted dead are dropped; the count of the beaten
    // carries on through the whole run.
    if (scene_ != &s) {
        scene_ = &s;
        dead_.clear();
    }
    // With no fighter in the scene the last health and lives stand, so the summary can still give
    // them.
    if (const auto* p = fighter(s)) {
        health_ = p->Jugador.Vida;
        lives_ = p->Jugador.Vidas;
    }
    if (std::string m = moneyShown(s); !m.empty()) money_ = m;
    // Keyed by address: an enemy gone is forgotten, so one made later in its place still counts.
    std::set<const void*> dead;
    for (engine::GameObject* o : s.findAllWithTag(tags::Fighter)) {
        const auto* e = o->getComponent<IA_Peleador>();
        const auto* boss = o->getComponent<IA_Gefe01>();
        if ((e && e->murio) || (boss && boss->murio)) {
            dead.insert(o);
            // A dead enemy can stay in the scene for many calls, so it counts only when the
            // previous call had not noted it: dead through three calls in a row, it adds one.
            if (!dead_.contains(o)) ++beaten_;
        }
    }
    dead_ = std::move(dead);
}

std::string RunReport::summary(engine::Runtime& rt) const {
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", rt.time.time);
    return "summary: scene " + rt.scene().name() + ", game time " + time + " s, health " + std::to_string(health_) +
           ", lives " + std::to_string(lives_) + ", enemies beaten " + std::to_string(beaten_) + ", money " + money_;
}

void RunReport::addGameState(engine::Runtime& rt, engine::StateHash& h) {
    engine::Scene& s = rt.scene();
    h.add(rt.time.timeScale);
    if (const auto* p = fighter(s)) {
        h.add(p->Jugador.Vida);
        h.add(p->Jugador.Vidas);
        h.add(p->datoGolpeEspecial.CargaDePoder);
        h.add(p->Arma);
    }
    for (engine::GameObject* o : s.findAllWithTag(tags::Fighter)) {
        // The two kinds of fighter keep their health in different places, so each is read through
        // its own component; a tagged object with neither adds nothing.
        if (const auto* e = o->getComponent<IA_Peleador>()) {
            h.add(e->Vida);
            h.add(e->murio);
        }
        if (const auto* boss = o->getComponent<IA_Gefe01>()) {
            h.add(boss->EstadoIA.Vida);
            h.add(boss->murio);
        }
    }
    // The mission chain's counter: how many reports the level's script has had.
    if (const engine::GameObject* admin = s.find(objects::AdministradorDelNivel))
        if (const auto* chain = admin->getComponent<CadenaDeMisiones>()) h.add(chain->mision);
    h.add(moneyShown(s));
}

}  // namespace game::autoplay
