#include "game/levels/Brujula.h"

#include "engine/core/Scene.h"
#include "game/contract/Names.h"

#include <cmath>
#include <cstdio>

namespace game {

void Brujula::bind(engine::Binding<Brujula>& b) {
    b.field("Target", &Brujula::Target)
        .field("Targets", &Brujula::Targets)
        .field("Player", &Brujula::Player)
        .field("Distancia", &Brujula::Distancia)
        .field("angulo", &Brujula::angulo)
        .field("DistanceText", &Brujula::DistanceText)
        .handler<&Brujula::BuscarPlayer>(calls::BuscarPlayer)
        .handler<&Brujula::BuscarObjetivos>(msg::BuscarObjetivos)
        .handler<&Brujula::DeterminarObjetivo>(calls::DeterminarObjetivo)
        .handler<&Brujula::Distan>(calls::Distan)
        .handler<&Brujula::Apuntar>(calls::Apuntar);
}

namespace {
constexpr float kEsperaJugador = 0.5f;  // s after creation: the fighter is spawned by then
constexpr float kCerca = 4;             // m within which the label says "Off"
constexpr float kRadianesAGrados = 57.29578f;
constexpr const char* kCercaTexto = "Off";

// A real number as the label shows it: general format, up to 7 significant digits, with a
// capital E when it takes an exponent ("2E+07").
std::string textoDe(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(v));
    return buffer;
}
}  // namespace

void Brujula::start() { invoke(calls::BuscarPlayer, kEsperaJugador); }

void Brujula::BuscarPlayer() {
    engine::GameObject* player = scene().findWithTag(tags::Player);
    Player = player ? &player->transform() : nullptr;
}

// Until the player is known the compass shows and turns nothing; the search may already run.
void Brujula::update() {
    if (!Target) {
        BuscarObjetivos();
        return;
    }
    if (!Player) return;
    Distan();
    Apuntar();
}

void Brujula::BuscarObjetivos() {
    Targets.clear();
    for (engine::GameObject* o : scene().findAllWithTag(tags::Fighter)) Targets.emplace_back(o);
    DeterminarObjetivo();
}

void Brujula::DeterminarObjetivo() {
    engine::GameObject* ultimo = Targets.empty() ? nullptr : Targets.back().get();
    Target = ultimo ? &ultimo->transform() : nullptr;
}

void Brujula::Distan() {
    if (!Player || !Target) return;
    Distancia = glm::distance(Player->position(), Target->position());
    std::string texto = kCercaTexto;
    if (Distancia > kCerca) {
        Distancia -= kCerca;
        texto = textoDe(Distancia);
    }
    if (engine::Label* label = DistanceText.get()) label->text = texto;
}

void Brujula::Apuntar() {
    if (!Player || !Target) return;
    const engine::Vec3 d = Player->position() - Target->position();
    angulo = std::atan2(d.x, d.z) * kRadianesAGrados;
    transform().setRotation(engine::eulerDegrees(0, 0, -angulo));
}

}  // namespace game
