#include "game/opponents/IA_Peleador.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"
#include "engine/physics/Collider.h"
#include "game/contract/Names.h"
#include "game/fighters/Cuerpo.h"

namespace game {

using engine::Vec3;

void IA_Peleador::bind(engine::Binding<IA_Peleador>& b) {
    b.field("Vida", &IA_Peleador::Vida)
        .field("rb", &IA_Peleador::rb)
        .field("Enemigos", &IA_Peleador::Enemigos)
        .field("Anim", &IA_Peleador::Anim)
        .field("Target", &IA_Peleador::Target)
        .field("IA", &IA_Peleador::IA)
        .field("RangoBusqueda", &IA_Peleador::RangoBusqueda)
        .field("Speed", &IA_Peleador::Speed)
        .field("JumpSpeed", &IA_Peleador::JumpSpeed)
        .field("vel", &IA_Peleador::vel)
        .field("ForceEmpuje", &IA_Peleador::ForceEmpuje)
        .field("AD", &IA_Peleador::AD)
        .field("AC", &IA_Peleador::AC)
        .field("ElEnemigo", &IA_Peleador::ElEnemigo)
        .field("Items", &IA_Peleador::Items)
        .field("murio", &IA_Peleador::murio)
        .field("PosInicial", &IA_Peleador::PosInicial)
        .field("TimeInvulnerable", &IA_Peleador::TimeInvulnerable)
        .field("camera", &IA_Peleador::camera)
        .field("hit", &IA_Peleador::hit)
        .field("tiempoCombo", &IA_Peleador::tiempoCombo)
        .field("Golpes", &IA_Peleador::Golpes)
        .field("EnemigoFijado", &IA_Peleador::EnemigoFijado)
        .handler<&IA_Peleador::Dano1>(msg::Dano1)
        .handler<&IA_Peleador::Dano2>(msg::Dano2)
        .handler<&IA_Peleador::Empujar>(msg::Empujar)
        .handler<&IA_Peleador::Empujar2>(msg::Empujar2)
        .handler<&IA_Peleador::SetTarget>(calls::SetTarget)
        .handler<&IA_Peleador::Saltar>(calls::Saltar)
        .handler<&IA_Peleador::ModoLucha>(calls::ModoLucha)
        .handler<&IA_Peleador::combo>(calls::combo)
        .handler<&IA_Peleador::golpePorNombre>(calls::golpe)
        .handler<&IA_Peleador::Muerto>(calls::Muerto)
        .handler<&IA_Peleador::MuerteFinalPorNombre>(calls::MuerteFinal)
        .handler<&IA_Peleador::FinMision>(calls::FinMision);
}

namespace {
constexpr float kAlcance = 0.75f;       // half-width of the square around the marker, m
constexpr float kGiro = 0.05f;          // share of the turn toward the guide taken each frame
constexpr float kPausaSerie = 3;        // the swing clock must pass this to swing, s
constexpr float kTopeReloj = 4;         // the swing clock stops a little above this, s
constexpr float kAlcanceLigero = 0.8f;  // reach of the light blow from the eyes, m
constexpr std::int32_t kDanoLigero = 5;
constexpr std::int32_t kDanoFuerte = 15;
constexpr float kEsperaLigero = 0.2f;  // s from the swing to its blow
constexpr float kEsperaFuerte = 0.4f;
constexpr float kInvulnerableFuerte = 1;  // s after a heavy hit
constexpr float kPeriodoBusqueda = 5;     // s between wander points
constexpr std::size_t kGolpesEnSerie = 3;
}  // namespace

IA_Peleador::IA_Peleador()
    : Golpes{std::string(anim::Golpe1), std::string(anim::Golpe2), std::string(anim::Golpe3)} {}

// ---- creation and the frame ------------------------------------------------------------

void IA_Peleador::start() {
    liberarMarcador();
    AD = gameObject().getComponent<engine::AudioSource>();
    PosInicial = transform().position();
    Enemigos.clear();
    for (engine::GameObject* o : scene().findAllWithTag(tags::Player)) Enemigos.emplace_back(o);
    cuerpo::prepararSonido(AD.get(), AC);
    Anim = gameObject().getComponent<engine::Animator>();
    rb = gameObject().getComponent<engine::RigidBody>();
    invokeRepeating(calls::SetTarget, 0, kPeriodoBusqueda);
    revisarPiezas();
}

// A fighter short of a part still runs without it (no sound, no drop, no walking); the scene's
// maker hears of it once.
void IA_Peleador::revisarPiezas() const {
    cuerpo::Faltantes falta;
    falta.partes(AD.get(), rb.get(), Anim.get());
    falta.si(!camera, "camera");
    falta.si(!Target, "Target");
    falta.si(!IA, "IA");
    falta.sonidos(AC);
    falta.si(Items.empty(), "Items with a drop");
    falta.si(Golpes.size() != kGolpesEnSerie, "Golpes with three swing names");
    falta.informar("IA_Peleador", gameObject());
}

// The marker lives at the scene's root but belongs to this fighter: it goes when the body goes,
// whatever removes the body.
void IA_Peleador::onDestroy() {
    if (engine::GameObject* marker = marcadorPropio_.get()) scene().destroy(*marker);
}

// The marker must stay where it is put while the body walks: a marker that came inside the
// fighter's template is moved out to the scene's root and goes when the fighter goes.
void IA_Peleador::liberarMarcador() {
    engine::Transform* marker = Target.get();
    if (!marker) return;
    for (engine::Transform* p = marker->parent(); p; p = p->parent())
        if (p == &transform()) {
            marker->setParent(nullptr);
            marcadorPropio_ = &marker->gameObject();
            return;
        }
}

void IA_Peleador::update() {
    Mirar();
    if (!ElEnemigo) EnemigoFijado = false;
    if (murio) return;
    TiempoCombo();
    TiempoGolpeado();
    if (heridoOMuerto()) return;  // no turning or walking while hurt; "Caminar" keeps its value
    Desplasar();
}

void IA_Peleador::Mirar() { Rhit = cuerpo::mirar(camera.get()); }

// Tests the value from before this frame's increment: on the frame the clock crosses 3 the
// counter survives, so a fighter standing at the player carries its series on.
void IA_Peleador::TiempoCombo() {
    const float t = tiempoCombo;
    if (t > kPausaSerie) hit = -1;
    if (t < kTopeReloj) tiempoCombo = t + runtime().time.deltaTime;
}

void IA_Peleador::TiempoGolpeado() { cuerpo::descontar(TimeInvulnerable, runtime().time.deltaTime); }

// It walks along its own forward axis while its facing catches up, so it curves toward a
// marker to its side.
void IA_Peleador::Desplasar() {
    engine::Transform* marker = Target.get();
    if (!marker) return;
    engine::Transform& self = transform();
    if (IA) {
        IA->lookAt(marker->position());
        self.setRotation(engine::nlerp(self.rotation(), IA->rotation(), kGiro));
    }
    vel = marker->position() - self.position();
    if (vel.z > kAlcance || vel.z < -kAlcance || vel.x > kAlcance || vel.x < -kAlcance) {
        self.translateLocal(engine::kForward * (Speed * runtime().time.deltaTime));
        if (Anim) Anim->setBool(anim::Caminar, true);
        return;
    }
    if (Anim) Anim->setBool(anim::Caminar, false);
    if (!EnemigoFijado) return;
    if (tiempoCombo > kPausaSerie && !heridoOMuerto()) combo();
}

// The point is raised by the body's own local height (relative to its parent) at the call, on
// top of the creation height: a fighter cloned in the air sets its first point higher still.
void IA_Peleador::SetTarget() {
    engine::Transform* marker = Target.get();
    if (!marker) return;
    engine::Random& random = runtime().random;
    const float a = random.range(-RangoBusqueda, RangoBusqueda);
    const float h = transform().localPosition().y;
    const float b = random.range(-RangoBusqueda, RangoBusqueda);
    marker->setPosition(PosInicial + Vec3{a, h, b});
}

void IA_Peleador::Saltar() {
    if (rb) rb->addRelativeForce(Vec3{0, JumpSpeed, 0});
}

void IA_Peleador::ModoLucha() {
    if (Enemigos.empty() || !Enemigos.front() || !Target) return;
    Target->setPosition(Enemigos.front()->transform().position());
}

// ---- swings ----------------------------------------------------------------------------

void IA_Peleador::combo() {
    if (enEstado(anim::Dano1) || enEstado(anim::Dano2)) return;
    run(golpe());
}

// A hit taken during the wait does not cancel the blow: it lands or misses by the eyes ray of
// that moment, even on a fighter that has died meanwhile.
engine::Sequence IA_Peleador::golpe() {
    hit = hit < 0 ? 0 : (hit + 1) % 3;
    const std::string nombre = static_cast<std::size_t>(hit) < Golpes.size() ? Golpes[hit] : std::string();
    disparar(nombre);
    tiempoCombo = runtime().random.range(0.0f, 2.0f);
    if (nombre == anim::Golpe3) {
        co_await engine::wait(kEsperaFuerte);
        golpeFuerte();
    } else {
        co_await engine::wait(kEsperaLigero);
        golpeLigero();
    }
}

void IA_Peleador::golpePorNombre() { run(golpe()); }

void IA_Peleador::golpeLigero() {
    engine::Collider* c = Rhit.collider.get();
    if (Rhit.distance >= kAlcanceLigero || !c || !c->gameObject().compareTag(tags::Player) ||
        enEstado(anim::Golpeado))
        return;
    engine::GameObject& victim = c->gameObject();
    engine::send(victim, msg::Empujar, transform().position());
    engine::send(victim, msg::Dano1, kDanoLigero);
}

// No reach and no tag test: whatever the eyes found, however far, takes it.
void IA_Peleador::golpeFuerte() {
    engine::Collider* c = Rhit.collider.get();
    if (!c) return;
    engine::GameObject& victim = c->gameObject();
    engine::send(victim, msg::Empujar2, transform().position());
    engine::send(victim, msg::Dano2, kDanoFuerte);
    engine::debugLog(msg::Dano2.name);  // the heavy blow names itself in the log
}

// ---- hits taken ------------------------------------------------------------------------

// What both hits do first. False when the hit is ignored or kills: the caller then stops.
bool IA_Peleador::encajar(std::int32_t Damage) {
    if (murio) return false;
    if (enEstado(anim::Dano2) || TimeInvulnerable > 0) return false;
    Vida -= static_cast<float>(Damage);
    sonar(cuerpo::kSonidoDano);
    if (Vida <= 0) {
        Muerto();
        disparar(anim::Muerto);
        return false;
    }
    return true;
}

void IA_Peleador::Dano1(std::int32_t Damage) {
    if (!encajar(Damage)) return;
    disparar(anim::Dano1);
    hit = -1;
    tiempoCombo = 0;
}

void IA_Peleador::Dano2(std::int32_t Damage) {
    if (!encajar(Damage)) return;
    disparar(anim::Dano2);
    tiempoCombo = 0;
    TimeInvulnerable = kInvulnerableFuerte;
    hit = -1;
}

void IA_Peleador::Empujar(Vec3 EnemyPos) { empujar(EnemyPos, 1); }
void IA_Peleador::Empujar2(Vec3 EnemyPos) { empujar(EnemyPos, 2); }

// The offset is not normalised: a farther attacker pushes harder. No test of `murio`, so a
// dead fighter still slides until it is removed.
void IA_Peleador::empujar(Vec3 EnemyPos, float factor) {
    if (enEstado(anim::Dano2) || TimeInvulnerable > 0) return;
    cuerpo::empujar(rb.get(), transform().position(), EnemyPos, ForceEmpuje, factor, runtime().time.fixedDeltaTime());
}

// ---- death -----------------------------------------------------------------------------

void IA_Peleador::Muerto() {
    disparar(anim::Muerto);
    TimeInvulnerable = 0;
    murio = true;
    tiempoCombo = 0;
    run(MuerteFinal());
    sonar(cuerpo::kSonidoMuerte);  // cuts off the hurt sound the same hit started
}

engine::Sequence IA_Peleador::MuerteFinal() {
    co_await engine::wait(cuerpo::kAntesDeDesaparecer);
    cuerpo::desaparecer(*this, Items);
}

void IA_Peleador::MuerteFinalPorNombre() { run(MuerteFinal()); }

void IA_Peleador::FinMision() { cuerpo::finMision(gameObject()); }

// ---- helpers ---------------------------------------------------------------------------

bool IA_Peleador::enEstado(std::string_view state) const { return cuerpo::enEstado(Anim.get(), state); }

bool IA_Peleador::heridoOMuerto() const { return cuerpo::enAlguno(Anim.get(), {anim::Dano1, anim::Dano2, anim::Muetro}); }

void IA_Peleador::disparar(std::string_view trigger) { cuerpo::disparar(Anim.get(), trigger); }

void IA_Peleador::sonar(std::size_t clip) { cuerpo::sonar(AD.get(), AC, clip); }

}  // namespace game
