/*
 * Runs the player's fighter frame by frame. Start finds the meters and the label; update then
 * refreshes the meters, casts the eyes ray and advances the combo clock before it deals with death
 * or with movement and buttons. Trigger contacts set ArmaCerca and ObjetoArma, and Botones weighs
 * ArmaCerca against Arma to choose between pick-up, armed swings and bare ones. Animator states
 * gate movement and several of the attacks, so the fighter's freedom to act follows its animation.
 */
#include "game/player/BeatEmUpPlayerV03.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Send.h"
#include "engine/physics/Collider.h"
#include "game/contract/Names.h"
#include "game/fighters/Cuerpo.h"
#include "game/player/Arma.h"

#include <string>

namespace game {

// Vivo, ArmaCerca and ObjetoArma are not bound as fields: they are run-time state, kept by the
// contacts, the death and the weapon exchange.
void BeatEmUpPlayerV03::bind(engine::Binding<BeatEmUpPlayerV03>& b) {
    using T = BeatEmUpPlayerV03;
    b.field("Arma", &T::Arma)
        .field("playerVar", &T::playerVar)
        .field("movilidad", &T::movilidad)
        .field("Jugador", &T::Jugador)
        .field("datosCombos", &T::datosCombos)
        .field("datosCombosArmas", &T::datosCombosArmas)
        .field("datoGolpeEspecial", &T::datoGolpeEspecial)
        .field("Audio", &T::Audio)
        .field("AS", &T::AS)
        .handler<&T::Dano1>(msg::Dano1)
        .handler<&T::Dano2>(msg::Dano2)
        .handler<&T::Empujar>(msg::Empujar)
        .handler<&T::Empujar2>(msg::Empujar2)
        .handler<&T::CargarVidas>(msg::CargarVidas)
        .handler<&T::CargarVidasExtra>(msg::CargarVidasExtra)
        .handler<&T::RecargarVida>(msg::RecargarVida)
        .handler<&T::RecargarPoder>(msg::RecargarPoder)
        .handler<&T::DanoArmaN>(msg::DanoArmaN)
        .handler<&T::DanoArmaF>(msg::DanoArmaF)
        .handler<&T::ArmaEnMano>(msg::ArmaEnMano)
        .handler<&T::SoltarArma>(msg::SoltarArma);
}

namespace {
// Gives null, with a log line, both when the object is absent and when it lacks the component;
// users of the result therefore test it before writing.
template <class W>
W* widgetNamed(engine::Scene& scene, std::string_view name, std::string_view what) {
    engine::GameObject* o = scene.find(name);
    W* w = o ? o->getComponent<W>() : nullptr;
    if (!w) engine::debugLog("BeatEmUpPlayerV03: no " + std::string(what) + " named '" + std::string(name) + "' in the scene");
    return w;
}

/// The swings read elements 1 and 2 of the thresholds and 0 and 1 of the waits.
void revisarTiempos(const std::string& quien, std::string_view campo, const std::vector<float>& v, std::size_t minimo) {
    // Only reports; Valor supplies the 0 when the element is read. The minimum is the highest
    // index read plus one.
    if (v.size() >= minimo) return;
    engine::debugLog("BeatEmUpPlayerV03 on '" + quien + "': " + std::string(campo) + " needs " + std::to_string(minimo) +
                     " values, has " + std::to_string(v.size()) + "; the missing ones count as 0");
}
}  // namespace

void BeatEmUpPlayerV03::start() {
    engine::Scene& s = scene();
    playerVar.MedidorVida = widgetNamed<engine::Meter>(s, objects::MedidorDeSalud, "meter");
    playerVar.MedidorEspecial = widgetNamed<engine::Meter>(s, objects::MedidorDeGolpeEspecial, "meter");
    playerVar.ContadorVida = widgetNamed<engine::Label>(s, objects::ContadorDeVidas, "label");
    // Lives loaded at level start arrive before this step, so the label shows their sum.
    if (playerVar.ContadorVida) playerVar.ContadorVida->text = std::to_string(Jugador.Vidas);
    if (engine::GameObject* camara = s.find(objects::Camara)) engine::send(*camara, msg::SetStartCamara);
    else engine::debugLog("BeatEmUpPlayerV03: no object named '" + std::string(objects::Camara) + "' to follow the fighter");
    if (AS) AS->clip = Audio;
    const std::string& quien = gameObject().name;
    revisarTiempos(quien, "datosCombos.tiempoPorLosCombos", datosCombos.tiempoPorLosCombos, 3);
    revisarTiempos(quien, "datosCombosArmas.tiempoPorLosCombos", datosCombosArmas.tiempoPorLosCombos, 3);
    revisarTiempos(quien, "datosCombos.tiempoParaMandarGolpe", datosCombos.tiempoParaMandarGolpe, 2);
    revisarTiempos(quien, "datosCombosArmas.tiempoParaMandarGolpe", datosCombosArmas.tiempoParaMandarGolpe, 2);
}

void BeatEmUpPlayerV03::update() {
    // Written ahead of the death return below, so the meters keep following health and power while
    // the fighter is dead.
    if (playerVar.MedidorVida) playerVar.MedidorVida->value = static_cast<float>(Jugador.Vida);
    if (playerVar.MedidorEspecial) playerVar.MedidorEspecial->value = datoGolpeEspecial.CargaDePoder;
    Mirar();
    TiempoCombo();
    if (Jugador.Vida <= 0) {
        // The death clears Vivo, which keeps Muerto from being started again on every frame spent
        // at zero health.
        if (Vivo) {
            run(Muerto());
            SoltarArma();
        }
        return;  // the dead neither move nor take input
    }
    // These states hold back only the step. Botones still runs below, so a press made during a
    // swing can reach the combo sequence.
    if (!Bloqueado()) {
        const engine::Input& in = runtime().input;
        Moverse(in.axis(input::Joystick, input::Horizontal), in.axis(input::Joystick, input::Vertical),
                movilidad.VelocidadMovimiento, movilidad.VelocidadParaCorrer, movilidad.SuabidadRotacion,
                movilidad.Correr, playerVar.Animador.get());
    }
    // Read after moving: the run button takes effect on the next frame's step.
    movilidad.Correr = runtime().input.buttonHeld(input::Run);
    Botones();
}

// Swings, hits taken, the special, pick-up, revival and guarding root the fighter; any state not
// listed here, such as Caminar or Correr, leaves it free to move.
bool BeatEmUpPlayerV03::Bloqueado() const {
    for (std::string_view estado : {anim::Golpe1, anim::Golpe2, anim::Golpe3, anim::Dano1, anim::GolpeArma1,
                                    anim::GolpeArma2, anim::GolpeArma3, anim::Dano2, anim::GolpeEspecial,
                                    anim::RecojerArma, anim::Revivir, anim::Escudarse})
        if (EnEstado(estado)) return true;
    return false;
}

void BeatEmUpPlayerV03::Botones() {
    const engine::Input& in = runtime().input;
    bool saltarEspecial = false;
    if (in.buttonPressed(input::Attack) || in.keyPressed(input::AttackKey)) {
        if (ArmaCerca && !Arma) run(RecojerArma());
        else if (ArmaCerca && Arma) saltarEspecial = true;  // still touching the weapon just taken
        else if (Arma) {
            if (!EnEstado(anim::Dano2)) run(CombosDeGolpesArmas());
        } else if (!EnEstado(anim::Dano2) && !EnEstado(anim::Revivir)) run(CombosDeGolpes());
    }
    // Attack pressed while touching the held weapon ends the button handling here, so a special
    // press in the same frame does not drop it.
    if (saltarEspecial) return;
    if (in.buttonPressed(input::Special) || in.keyPressed(input::SpecialKey)) {
        // With a weapon in hand this button drops it; the special attack needs empty hands.
        if (Arma) SoltarArma();
        else if (!EnEstado(anim::GolpeEspecial)) run(GolpeEspecial());
    }
}

void BeatEmUpPlayerV03::Mirar() {
    if (!Vivo) return;  // the dead keep their last sight
    playerVar.hit = cuerpo::mirar(playerVar.Ojos.get());
    const engine::Collider* c = playerVar.hit.collider.get();
    // Close up and standing or swinging, the fighter squares up to whoever is in front.
    if (playerVar.hit.distance < 1.0f && !EnEstado(anim::Caminar) && !EnEstado(anim::Correr) && c &&
        c->gameObject().compareTag(tags::Fighter))
        transform().lookAt(c->transform().position());
}

void BeatEmUpPlayerV03::TiempoCombo() {
    const float dt = runtime().time.deltaTime;
    // The clock stops just past 1.1 s and holds the chain at its start until the next swing.
    if (datosCombos.tiempoCombo < 1.1f) datosCombos.tiempoCombo += dt;
    else datosCombos.Combo = 0;
    // Called before the death check in update, so the invulnerability time goes on running down
    // even at zero health.
    cuerpo::descontar(datosCombos.tiempoInvulnerable, dt);
}

void BeatEmUpPlayerV03::onTriggerEnter(engine::Collider& other) {
    // With a weapon in hand new contacts are ignored, so ObjetoArma keeps pointing at the held one
    // and not at another lying nearby.
    if (Arma) return;
    engine::GameObject& o = other.gameObject();
    if (!o.compareTag(tags::Arma)) return;
    // The game:: prefix is needed: inside this class plain Arma means the bool member, which hides
    // the component type.
    const game::Arma* arma = o.getComponent<game::Arma>();
    if (!arma) {
        engine::debugLog("BeatEmUpPlayerV03: '" + o.name + "' is tagged Arma but has no Arma component; ignored");
        return;
    }
    if (arma->ArmaRota) return;  // a broken weapon is never noticed again
    ObjetoArma = &o.transform();
    ArmaCerca = true;
}

// ObjetoArma is left set on purpose of the exchange: a weapon taken in hand leaves the sensor, yet
// must still be reachable through it.
void BeatEmUpPlayerV03::onTriggerExit(engine::Collider&) {
    // Any contact ending, weapon or not, clears it; the weapon must come in again to count.
    ArmaCerca = false;
}

bool BeatEmUpPlayerV03::EnEstado(std::string_view estado) const { return cuerpo::enEstado(playerVar.Animador.get(), estado); }

void BeatEmUpPlayerV03::Disparar(std::string_view trigger) { cuerpo::disparar(playerVar.Animador.get(), trigger); }

// Knock-back taken, by the whole-point strength of the player's status.
void BeatEmUpPlayerV03::empujar(engine::Vec3 EnemyPos, float factor) {
    cuerpo::empujar(playerVar.Rb.get(), transform().position(), EnemyPos, static_cast<float>(Jugador.FuerzaEmpuje), factor,
                    runtime().time.fixedDeltaTime());
}

// The index is unsigned, so one bounds test is enough: an empty array gives 0 for every i, and an
// array of two gives 0 for i = 2.
float BeatEmUpPlayerV03::Valor(const std::vector<float>& valores, std::size_t i) {
    return i < valores.size() ? valores[i] : 0.0f;
}

}  // namespace game
