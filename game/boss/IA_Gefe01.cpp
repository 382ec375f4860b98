#include "game/boss/IA_Gefe01.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/contract/Names.h"
#include "game/fighters/Cuerpo.h"

#include <glm/geometric.hpp>

#include <string>

namespace game {

using engine::Vec3;

void IA_Gefe01::bind(engine::Binding<IA_Gefe01>& b) {
    using T = IA_Gefe01;
    b.field("Ojos", &T::Ojos)
        .field("rb", &T::rb)
        .field("Animador", &T::Animador)
        .field("EstadoIA", &T::EstadoIA)
        .field("movilidad", &T::movilidad)
        .field("Target", &T::Target)
        .field("Yo", &T::Yo)
        .field("Actor", &T::Actor)
        .field("Mira", &T::Mira)
        .field("Mira2", &T::Mira2)
        .field("Player", &T::Player)
        .field("evadir", &T::evadir)
        .field("BuscarMejorAngulo", &T::BuscarMejorAngulo)
        .field("Tgolpe1", &T::Tgolpe1)
        .field("Tgolpe2", &T::Tgolpe2)
        .field("Tgolpe3", &T::Tgolpe3)
        .field("TgolpeEspecial", &T::TgolpeEspecial)
        .field("FuerzaPaso", &T::FuerzaPaso)
        .field("FuerzaEmpuje", &T::FuerzaEmpuje)
        .field("Items", &T::Items)
        .field("RangoCerca", &T::RangoCerca)
        .field("AD", &T::AD)
        .field("AC", &T::AC)
        .field("Pensamiento", &T::Pensamiento)
        .field("Ir", &T::Ir)
        .field("combatir", &T::combatir)
        .field("murio", &T::murio)
        .field("tiempoInvulnerable", &T::tiempoInvulnerable)
        .field("contaCombo", &T::contaCombo)
        .handler<&T::Dano1>(msg::Dano1)
        .handler<&T::Dano2>(msg::Dano2)
        .handler<&T::Empujar>(msg::Empujar)
        .handler<&T::Empujar2>(msg::Empujar2)
        .handler<&T::PreGolpe>(msg::PreGolpe)
        .handler<&T::EncontrarPlayer>(calls::EncontrarPlayer)
        .handler<&T::SetUpdate>(calls::SetUpdate)
        .handler<&T::Combatir>(calls::Combatir)
        .handler<&T::GolpeEspecialPorNombre>(calls::GolpeEspecial)
        .handler<&T::Tiempo>(calls::Tiempo);
}

namespace {
constexpr float kPrimeraDecision = 1;   // s from creation to finding the player and deciding
constexpr float kPeriodoMinimo = 0.6f;  // the combat decision's period is drawn once in here, s
constexpr float kPeriodoMaximo = 1.4f;
constexpr float kVidaParaPelear = 25;     // below this it no longer commits to a fight
constexpr float kVidaMinima = 1;          // alive while at least this
constexpr float kGiroExtraActor = 0.15f;  // the model turns this much faster than the body
constexpr float kLadoMejorAngulo = 1.4f;  // half-side of the square around the player for a new marker, m
constexpr std::int32_t kSliderMaximo = 20;
constexpr std::string_view kEstoyMuerto = "Estoy muerto";
constexpr std::string_view kFijado = "fijado";
}  // namespace

// ---- creation and the frame ------------------------------------------------------------

void IA_Gefe01::start() {
    AD = gameObject().getComponent<engine::AudioSource>();
    cuerpo::prepararSonido(AD.get(), AC);
    rb = gameObject().getComponent<engine::RigidBody>();
    Animador = gameObject().getComponent<engine::Animator>();
    invoke(calls::EncontrarPlayer, kPrimeraDecision);
    invoke(calls::SetUpdate, kPrimeraDecision);
    const float periodo = runtime().random.range(kPeriodoMinimo, kPeriodoMaximo);
    invokeRepeating(calls::Combatir, kPrimeraDecision, periodo);
    if (Target)
        for (engine::Transform* p = Target->parent(); p; p = p->parent())
            if (p == &transform()) marcadorPropio_ = &Target->gameObject();
    revisarPiezas();
}

// A boss short of a part still fights without it (silent, unmoved, or without eyes); the
// scene's maker hears of it once.
void IA_Gefe01::revisarPiezas() const {
    cuerpo::Faltantes falta;
    falta.partes(AD.get(), rb.get(), Animador.get());
    falta.sonidos(AC);
    falta.si(!Ojos, "Ojos");
    falta.si(!Target, "Target");
    falta.si(!Yo, "Yo");
    falta.si(!Actor, "Actor");
    falta.si(!Mira, "Mira");
    falta.si(!Mira2, "Mira2");
    falta.informar("IA_Gefe01", gameObject());
    const std::string& quien = gameObject().name;
    for (auto [nombre, valor] : {std::pair{"evadir", evadir}, std::pair{"BuscarMejorAngulo", BuscarMejorAngulo}})
        if (valor < 0 || valor > kSliderMaximo)
            engine::debugLog("IA_Gefe01 on '" + quien + "': " + nombre + " " + std::to_string(valor) +
                             " is outside 0 to 20");
}

// The marker goes with the boss however the boss goes, also when it was left on the player.
void IA_Gefe01::onDestroy() {
    if (engine::GameObject* marker = marcadorPropio_.get()) scene().destroy(*marker);
}

void IA_Gefe01::update() {
    if (EstadoIA.Vida >= kVidaMinima && !murio) {
        Mirar();
        cuerpo::descontar(tiempoInvulnerable, runtime().time.deltaTime);
        MirarObjetivo();
        if (Ir) Caminar();
        return;
    }
    // Health between 0 and 1 left by a blow is a death found here, on the next frame.
    engine::debugLog(kEstoyMuerto);
    if (!murio) Muerto();
}

void IA_Gefe01::EncontrarPlayer() {
    engine::GameObject* p = scene().findWithTag(tags::Player);
    Player = p ? &p->transform() : nullptr;
}

void IA_Gefe01::Mirar() { hit = cuerpo::mirar(Ojos.get()); }

// ---- turning and walking ---------------------------------------------------------------

// A blow keeps the direction it began in: no turning while swinging or hurt.
void IA_Gefe01::MirarObjetivo() {
    if (enAlguno({anim::Dano2, anim::Dano1, anim::Golpe1, anim::Golpe2, anim::Golpe3})) return;
    if (!Player) return;
    if (Mira && Target) Mira->lookAt(Target->position());
    if (Mira2) Mira2->lookAt(Player->position());
    if (Yo && Mira) Yo->setRotation(engine::nlerp(Yo->rotation(), Mira->rotation(), movilidad.SuabidadRotacion));
    if (Actor && Mira2)
        Actor->setRotation(engine::nlerp(Actor->rotation(), Mira2->rotation(), movilidad.SuabidadRotacion + kGiroExtraActor));
}

// Walking pauses while a blow or a flinch plays and goes on after it: `Ir` stays set.
void IA_Gefe01::Caminar() {
    if (enAlguno({anim::Golpe1, anim::Golpe2, anim::Golpe3, anim::Dano1, anim::Dano2})) return;
    if (Animador) Animador->setBool(anim::Caminar, true);
    transform().translateLocal(engine::kForward * (movilidad.VelocidadMovimiento * runtime().time.deltaTime));
    if (!Target || glm::distance(transform().position(), Target->position()) >= RangoCerca) return;
    if (Animador) Animador->setBool(anim::Caminar, false);
    Ir = false;
    SetUpdate();
}

bool IA_Gefe01::EstoyCerca() const {
    return Target && glm::distance(Target->position(), transform().position()) < RangoCerca;
}

bool IA_Gefe01::PuedoVencerAlRivbal() const { return EstadoIA.Vida >= kVidaParaPelear; }

// ---- decisions -------------------------------------------------------------------------

// Below 25 health nothing changes here: the marker stays where it is and no walk starts.
void IA_Gefe01::SetUpdate() {
    if (EstadoIA.Vida <= 0 || !Player) return;
    if (EstoyCerca()) {
        if (!PuedoVencerAlRivbal()) return;
        FijarRibal();
        combatir = true;
        engine::debugLog(kFijado);
        return;
    }
    if (!PuedoVencerAlRivbal()) return;
    FijarRibal();
    engine::debugLog(kFijado);
    Ir = true;
}

void IA_Gefe01::FijarRibal() {
    if (!Target || !Player) return;
    Target->setPosition(Player->position());
    Target->setParent(Player.get());
}

// Circling and attacking are one decision: the boss may set a new marker and start a combo
// at once.
void IA_Gefe01::Combatir() {
    if (murio || !Player) return;
    if (glm::distance(Player->position(), transform().position()) > RangoCerca) {
        Ir = true;
        return;
    }
    engine::Random& random = runtime().random;
    if (random.range(1, 20) <= BuscarMejorAngulo) FijarTarget();
    if (!combatir || contaCombo > 0) return;
    Pensamiento = random.range(0, 4);
    run(Pensamiento <= 1 ? ComboDoble() : ComboTriple());
}

void IA_Gefe01::FijarTarget() {
    if (!Target || !Player) return;
    Target->setParent(nullptr);
    engine::Random& random = runtime().random;
    const float x = random.range(-kLadoMejorAngulo, kLadoMejorAngulo);
    const float z = random.range(-kLadoMejorAngulo, kLadoMejorAngulo);
    Target->setPosition(Player->position() + Vec3{x, 0, z});
    if (!EstoyCerca()) Ir = true;
}

void IA_Gefe01::DarUnPaso() {
    if (rb) rb->addForce(transform().forward() * FuerzaPaso * runtime().time.fixedDeltaTime());
}

// ---- helpers ---------------------------------------------------------------------------

bool IA_Gefe01::enEstado(std::string_view state) const { return cuerpo::enEstado(Animador.get(), state); }

bool IA_Gefe01::enAlguno(std::initializer_list<std::string_view> states) const {
    return cuerpo::enAlguno(Animador.get(), states);
}

void IA_Gefe01::disparar(std::string_view trigger) { cuerpo::disparar(Animador.get(), trigger); }

void IA_Gefe01::sonar(std::size_t clip) { cuerpo::sonar(AD.get(), AC, clip); }

}  // namespace game
