// game/boss/IA_Gefe01.h — the boss: finds the player, walks to a marker beside it while its
// model keeps looking at the player, decides every so often whether to circle for a better
// angle and which combo to throw, may dodge a bare-hand swing it is warned of, takes light
// and strong hits with a short invulnerability after a strong one, and falls for good: a
// drop, the mission's "Fin", and it is gone.
//
// How its template is arranged (assets/templates/Gefe0N.json): the root object is the body
// and `Yo` (tag "Fighter"; rigid body turning only about y; capsule; animator; audio source;
// this component), so walking along its own forward axis goes where `Yo` faces. Its children:
// "Actor" the model (the figure) with "Ojos", the eye camera at chest height, under it, so the
// eyes look where the model looks: at the player; "Mira" and "Mira2", the aim markers at the
// boss's feet, level with the player's origin; "Target", the marker, set a few metres ahead
// so that a boss that arrives far from the player walks to it. The marker is handed over to
// the player and set down beside it as the fight goes; it leaves with the boss.
//
// The code runs in two files: the table, creation, frame loop, turning, walking and decisions
// in IA_Gefe01.cpp; the combos, blows, hits taken and death in BossFight.cpp.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Binding.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/boss/EstatusIA.h"
#include "game/fighters/Movilidad.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace game {

class IA_Gefe01 : public engine::Component {
public:
    engine::Ref<engine::Camera> Ojos;        ///< the eyes: the ray through their centre picks the blows' target
    engine::Ref<engine::RigidBody> rb;       ///< its own body, found at creation: steps and knock-back
    engine::Ref<engine::Animator> Animador;  ///< its own controller, found at creation
    EstatusIA EstadoIA;                      ///< health and damage
    Movilidad movilidad;                     ///< walking speed (m/s) and turn smoothing (share per frame)
    engine::Ref<engine::Transform> Target;   ///< the marker it walks to
    engine::Ref<engine::Transform> Yo;       ///< the body; turns toward Mira
    engine::Ref<engine::Transform> Actor;    ///< the model; turns toward Mira2, a little faster
    engine::Ref<engine::Transform> Mira;     ///< faces the marker each frame
    engine::Ref<engine::Transform> Mira2;    ///< faces the player each frame
    engine::Ref<engine::Transform> Player;   ///< found 1 s after creation
    std::int32_t evadir = 0;                 ///< dodge chance, 0 to 20: (evadir + 1) in 20
    std::int32_t BuscarMejorAngulo = 0;      ///< chance to circle, 0 to 20: BuscarMejorAngulo in 19
    float Tgolpe1 = 0;                       ///< blow 1 start to strike, s
    float Tgolpe2 = 0;                       ///< blow 2 start to strike, s
    float Tgolpe3 = 0;                       ///< blow 3 start to strike, s
    float TgolpeEspecial = 0;                ///< special start to strike, s
    float FuerzaPaso = 0;                    ///< forward step with each blow, N (× the physics step)
    float FuerzaEmpuje = 0;                  ///< knock-back taken, N per m of offset (× the physics step)
    std::vector<engine::TemplateRef> Items;  ///< drops; one is cloned at death
    engine::RaycastHit hit;                  ///< the latest eyes ray (not a scene field)
    float RangoCerca = 0;                    ///< close range around the boss, m
    engine::Ref<engine::AudioSource> AD;     ///< its own audio source, found at creation
    std::vector<engine::AudioClipRef> AC;    ///< 0: hurt sound, 1: death sound

    // Working state, also readable by the tests.
    std::int32_t Pensamiento = 0;  ///< the last combo draw, 0 to 3
    bool Ir = false;               ///< walking to the marker
    bool combatir = false;         ///< combos may start; never cleared once set
    bool murio = false;            ///< dead
    float tiempoInvulnerable = 0;  ///< light hits and knock-back ignored while above 0, s
    std::int32_t contaCombo = 0;   ///< blows counted in the running combo

    void Dano1(std::int32_t Damage);  // light hit taken
    void Dano2(std::int32_t Damage);  // strong hit taken

    static void bind(engine::Binding<IA_Gefe01>& b);

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    // Perception, decisions and movement.
    void EncontrarPlayer();
    void SetUpdate();
    void Combatir();
    void Mirar();
    void MirarObjetivo();
    void Caminar();
    bool EstoyCerca() const;
    bool PuedoVencerAlRivbal() const;
    void FijarRibal();
    void FijarTarget();
    void DarUnPaso();

    // Combos, blows, hits taken and death.
    engine::Sequence ComboDoble();
    engine::Sequence ComboTriple();
    engine::Sequence Golpe1();
    engine::Sequence Golpe2();
    engine::Sequence Golpe3();
    engine::Sequence Golpe(int cual);
    engine::Sequence GolpeEspecial();
    void GolpeEspecialPorNombre();
    void Golpear();
    void GolpearF();
    void golpear(bool fuerte);
    void PreGolpe();
    void Empujar(engine::Vec3 EnemyPos);
    void Empujar2(engine::Vec3 EnemyPos);
    void empujar(engine::Vec3 EnemyPos, float factor);
    void Tiempo();
    void Muerto();
    engine::Sequence MuerteFinal();

    void revisarPiezas() const;
    bool enEstado(std::string_view state) const;
    bool enAlguno(std::initializer_list<std::string_view> states) const;
    void disparar(std::string_view trigger);
    void sonar(std::size_t clip);

    engine::Ref<engine::GameObject> marcadorPropio_;  // the marker that came with this boss
};

}  // namespace game
