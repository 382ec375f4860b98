/*
 * Stateless helpers that act on the parts a caller hands in and do nothing when a camera,
 * animator, rigid body or audio source is null. The removal of a body ties several together: it
 * may spawn one drop, sends the mission report and then destroys the object. The list of missing
 * parts is the one piece with state: its checks append to a single string, so they must run before
 * the line is logged.
 */
#include "game/fighters/Cuerpo.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Send.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/contract/Names.h"

namespace game::cuerpo {

engine::RaycastHit mirar(const engine::Camera* ojos) {
    return ojos ? engine::raycastFromCentre(*ojos) : engine::RaycastHit{};
}

bool enEstado(const engine::Animator* animador, std::string_view estado) {
    return animador && animador->isInState(estado);
}

bool enAlguno(const engine::Animator* animador, std::initializer_list<std::string_view> estados) {
    for (std::string_view s : estados)
        if (enEstado(animador, s)) return true;
    return false;
}

void disparar(engine::Animator* animador, std::string_view trigger) {
    if (animador && !trigger.empty()) animador->setTrigger(trigger);
}

void descontar(float& invulnerable, float dt) {
    // The last step may overshoot: 0.01 left and a 0.016 frame give -0.006, so zero or below both
    // mean none left.
    if (invulnerable > 0) invulnerable -= dt;
}

void empujar(engine::RigidBody* rb, engine::Vec3 propia, engine::Vec3 desde, float fuerza, float factor, float paso) {
    if (rb) rb->addForce((propia - desde) * fuerza * factor * paso);
}

void prepararSonido(engine::AudioSource* fuente, const std::vector<engine::AudioClipRef>& clips) {
    if (fuente && kSonidoDano < clips.size()) fuente->clip = clips[kSonidoDano];
}

void sonar(engine::AudioSource* fuente, const std::vector<engine::AudioClipRef>& clips, std::size_t i) {
    if (!fuente || i >= clips.size()) return;
    fuente->clip = clips[i];
    fuente->play();
}

void finMision(engine::GameObject& cuerpo) { engine::send(cuerpo, msg::Fin); }

void desaparecer(engine::Component& cuerpo, const std::vector<engine::TemplateRef>& botin) {
    engine::Transform& lugar = cuerpo.transform();
    if (!botin.empty()) {
        // The upper bound is exclusive, so the draw is a valid index; the empty check above keeps
        // an empty list from being indexed.
        const int i = cuerpo.runtime().random.range(0, static_cast<int>(botin.size()));
        if (const engine::TemplateRef& item = botin[static_cast<std::size_t>(i)])
            engine::instantiate(cuerpo.scene(), *item, lugar.position(), lugar.rotation());
    }
    // The report goes out before the destroy call, while the object is still there to receive it.
    finMision(cuerpo.gameObject());
    cuerpo.scene().destroy(cuerpo.gameObject());
}

void Faltantes::si(bool ausente, std::string_view que) {
    if (!ausente) return;
    // The separator goes before each part except the first, so the line never starts or ends with
    // a comma.
    if (!lista_.empty()) lista_ += ", ";
    lista_ += que;
}

void Faltantes::partes(const engine::AudioSource* fuente, const engine::RigidBody* rb, const engine::Animator* animador) {
    si(!fuente, "an audio source");
    si(!rb, "a rigid body");
    si(!animador, "an animation controller");
}

void Faltantes::sonidos(const std::vector<engine::AudioClipRef>& clips) {
    // The death clip has index 1, so a list of none or one is reported and two clips are enough.
    si(clips.size() <= kSonidoMuerte, "AC with a hurt and a death clip");
}

void Faltantes::informar(std::string_view componente, const engine::GameObject& cuerpo) const {
    if (!lista_.empty()) engine::debugLog(std::string(componente) + " on '" + cuerpo.name + "': missing " + lista_);
}

}  // namespace game::cuerpo
