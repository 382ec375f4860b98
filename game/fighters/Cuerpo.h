// game/fighters/Cuerpo.h — what every fighter's body does the same way, whoever drives it: the
// player, a street fighter and the boss keep their own fields, guards and quirks in their
// handlers and call these for the mechanics they share (the eyes ray, the animation
// controller, knock-back, the hurt and death sounds, and the end of a fallen body).
#pragma once

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/FieldType.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace game::cuerpo {

/// The body's sound clips, by index in its clip list.
inline constexpr std::size_t kSonidoDano = 0;
inline constexpr std::size_t kSonidoMuerte = 1;
/// From the fall to the drop and removal, s.
inline constexpr float kAntesDeDesaparecer = 1.5f;

/// The eyes ray: one cast through the centre of the eye camera; empty without eyes.
engine::RaycastHit mirar(const engine::Camera* ojos);

/// The body's controller plays `estado` on layer 0; never without a controller.
bool enEstado(const engine::Animator* animador, std::string_view estado);
bool enAlguno(const engine::Animator* animador, std::initializer_list<std::string_view> estados);
/// Nothing happens without a controller or without a name.
void disparar(engine::Animator* animador, std::string_view trigger);

/// Invulnerability runs down by the frame time while any is left.
void descontar(float& invulnerable, float dt);

/// Knock-back away from `desde`, acting over the next physics step of length `paso`. The
/// offset is not normalised: a farther attacker pushes harder.
void empujar(engine::RigidBody* rb, engine::Vec3 propia, engine::Vec3 desde, float fuerza, float factor, float paso);

/// The hurt sound is the one loaded at creation, for a body short of clips too.
void prepararSonido(engine::AudioSource* fuente, const std::vector<engine::AudioClipRef>& clips);
/// Plays clip `i`; a body short of clips stays silent.
void sonar(engine::AudioSource* fuente, const std::vector<engine::AudioClipRef>& clips, std::size_t i);

/// The mission's report: "Fin" to the body's own object, where its relay hears it.
void finMision(engine::GameObject& cuerpo);
/// The end of a fallen body: one of its drops at its place and rotation of now (knock-back may
/// have moved it since the fall), its mission's report, and it is gone.
void desaparecer(engine::Component& cuerpo, const std::vector<engine::TemplateRef>& botin);

/// The parts a body lacks at creation, gathered into one line for the scene's maker.
class Faltantes {
public:
    void si(bool ausente, std::string_view que);
    /// What every fighter's body carries on its own object: an audio source, a rigid body and
    /// an animation controller.
    void partes(const engine::AudioSource* fuente, const engine::RigidBody* rb, const engine::Animator* animador);
    /// The hurt and the death clip.
    void sonidos(const std::vector<engine::AudioClipRef>& clips);
    /// "<component> on '<object>': missing a, b, c", when anything is missing.
    void informar(std::string_view componente, const engine::GameObject& cuerpo) const;

private:
    std::string lista_;
};

}  // namespace game::cuerpo
