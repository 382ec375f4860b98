// game/opponents/IA_Peleador.h — an ordinary street fighter: wanders around where it was
// created, chases the player while its detector feels it, swings at it on a clock, takes hits
// and knock-back, dies, drops an item and reports the end of its mission.
//
// How its template is arranged (assets/templates/Peleador0N.json): the root object is the
// fighter's body (tag "Fighter", rigid body, capsule, animator, audio source, this component);
// its children are "Ojos" (the eye camera, looking along the body's forward axis), "IA" (the
// guide, at the body's feet), "Detector" (the sensing sphere with DetectorEnemigos, on the
// IgnoreRaycast layer) and "Target" (the marker). The marker is a child only so that the
// template owns it: at creation the fighter lifts it out to the scene's root, keeping its
// world place, so it stays where it was put while the body walks; it is removed together with
// the body, however the body goes. A marker placed outside the fighter is left where it is.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Binding.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class IA_Peleador : public engine::Component {
public:
    float Vida = 100;                                       ///< health points
    engine::Ref<engine::RigidBody> rb;                      ///< its own body: knock-back and jumps
    std::vector<engine::Ref<engine::GameObject>> Enemigos;  ///< the "Player" objects at creation
    engine::Ref<engine::Animator> Anim;                     ///< its own animation controller
    engine::Ref<engine::Transform> Target;                  ///< the marker it walks to, world space
    engine::Ref<engine::Transform> IA;                      ///< guide turned to face the marker
    float RangoBusqueda = 0;                                ///< wander radius around PosInicial, m
    float Speed = 0;                                        ///< walking speed, m/s
    float JumpSpeed = 0;                                    ///< upward push of Saltar, N
    engine::Vec3 vel{0};                                    ///< offset to the marker this frame, m
    float ForceEmpuje = 0;                                  ///< knock-back strength, N per m of offset
    engine::Ref<engine::AudioSource> AD;                    ///< its own audio source
    std::vector<engine::AudioClipRef> AC;                   ///< 0: hurt sound, 1: death sound
    engine::Ref<engine::Transform> ElEnemigo;               ///< the locked player, or none
    std::vector<engine::TemplateRef> Items;                 ///< drops, one cloned at death
    bool murio = false;                                     ///< dead; never cleared
    engine::Vec3 PosInicial{0};                             ///< where it was created, m
    float TimeInvulnerable = 0;                             ///< invulnerability left, s
    engine::RaycastHit Rhit;                                ///< the latest eyes ray (not a scene field)
    engine::Ref<engine::Camera> camera;                     ///< its eyes
    std::int32_t hit = 0;                                   ///< index in Golpes of the latest swing; −1: next is the first
    float tiempoCombo = 0;                                  ///< swing clock, s
    std::vector<std::string> Golpes;                        ///< the swings' trigger names
    bool EnemigoFijado = false;                             ///< the player is locked

    IA_Peleador();

    void Dano1(std::int32_t Damage);  // light hit taken
    void Dano2(std::int32_t Damage);  // heavy hit taken

    static void bind(engine::Binding<IA_Peleador>& b);

private:
    void start() override;
    void update() override;
    void onDestroy() override;

    void Mirar();
    void TiempoCombo();
    void TiempoGolpeado();
    void Desplasar();
    void SetTarget();
    void Saltar();
    void ModoLucha();

    void combo();
    engine::Sequence golpe();
    void golpePorNombre();
    void golpeLigero();
    void golpeFuerte();
    void Empujar(engine::Vec3 EnemyPos);
    void Empujar2(engine::Vec3 EnemyPos);
    void empujar(engine::Vec3 EnemyPos, float factor);
    void Muerto();
    engine::Sequence MuerteFinal();
    void MuerteFinalPorNombre();
    void FinMision();

    bool encajar(std::int32_t Damage);
    void liberarMarcador();
    void revisarPiezas() const;
    bool enEstado(std::string_view state) const;
    bool heridoOMuerto() const;
    void disparar(std::string_view trigger);
    void sonar(std::size_t clip);

    engine::Ref<engine::GameObject> marcadorPropio_;  // the marker lifted out of this fighter
};

}  // namespace game
