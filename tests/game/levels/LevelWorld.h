// tests/game/levels/LevelWorld.h — a small level built in code: a floor, a mailbox component
// that writes down every level message it receives (in one journal shared by all mailboxes,
// so the order across objects shows), and helpers to place points and read clones.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Log.h"
#include "engine/core/Send.h"
#include "engine/physics/BoxCollider.h"
#include "game/contract/Names.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace levels_test {

using engine::Vec3;
namespace msg = game::msg;

/// Writes down "Object:Message argument" for each level message that reaches it.
class Buzon : public engine::Component {
public:
    // Shared by every mailbox and owned by none. LevelWorld points it at its own list, so only one
    // such world should be alive at a time. While it is null, a mailbox writes to its own list
    // alone.
    static inline std::vector<std::string>* diario = nullptr;  ///< shared journal, if any
    // The same messages without the object's name: "RecargarVida 30" here is "Jugador:RecargarVida
    // 30" in the journal.
    std::vector<std::string> got;

    // A message is written down only if it is bound here, so a test of a new message needs a line
    // here and a handler below.
    static void bind(engine::Binding<Buzon>& b) {
        b.handler<&Buzon::Escribir>(msg::Escribir)
            .handler<&Buzon::BuscarObjetivos>(msg::BuscarObjetivos)
            .handler<&Buzon::Abrir>(msg::Abrir)
            .handler<&Buzon::Destruible>(msg::Destruible)
            .handler<&Buzon::Save>(msg::Save)
            .handler<&Buzon::RecargarVida>(msg::RecargarVida)
            .handler<&Buzon::RecargarPoder>(msg::RecargarPoder)
            .handler<&Buzon::RecibirDinero>(msg::RecibirDinero)
            .handler<&Buzon::instanceImagen>(msg::instanceImagen)
            .handler<&Buzon::SpanwPlayers>(msg::SpanwPlayers)
            .handler<&Buzon::ActualizarVidas>(msg::ActualizarVidas)
            .handler<&Buzon::PlayerMuerto>(msg::PlayerMuerto);
    }

private:
    void anotar(std::string m) {
        std::string linea = gameObject().name + ":" + m;
        got.push_back(m);
        if (diario) diario->push_back(std::move(linea));
    }
    // "%g" drops trailing zeros, so 25.0f is written "25", where std::to_string would give
    // "25.000000".
    static std::string real(float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", static_cast<double>(v));
        return b;
    }
    void Escribir(std::string t) { anotar("Escribir " + t); }
    void BuscarObjetivos() { anotar("BuscarObjetivos"); }
    void Abrir() { anotar("Abrir"); }
    void Destruible() { anotar("Destruible"); }
    void Save() { anotar("Save"); }
    void RecargarVida(std::int32_t v) { anotar("RecargarVida " + std::to_string(v)); }
    void RecargarPoder(float p) { anotar("RecargarPoder " + real(p)); }
    void RecibirDinero(std::int32_t d) { anotar("RecibirDinero " + std::to_string(d)); }
    void instanceImagen(std::int32_t j) { anotar("instanceImagen " + std::to_string(j)); }
    void SpanwPlayers(std::int32_t j) { anotar("SpanwPlayers " + std::to_string(j)); }
    void ActualizarVidas(std::int32_t v) { anotar("ActualizarVidas " + std::to_string(v)); }
    void PlayerMuerto() { anotar("PlayerMuerto"); }
};

// The journal must be in place before any mailbox receives a message, so the constructor sets it
// first thing.
struct LevelWorld : testing_support::GameWorld {
    engine::LogCapture log;
    std::vector<std::string> diario;

    LevelWorld() {
        Buzon::diario = &diario;
        rt.registry.add<Buzon>("Buzon");
    }
    // The static pointer outlives this world; left set, a later mailbox would write into a
    // destroyed list.
    ~LevelWorld() { Buzon::diario = nullptr; }

    // The box is 1 high and centred at y -0.5, so its top is at y 0. With a side of 200 it reaches
    // from -100 to 100 in x and z.
    engine::GameObject& suelo(float lado = 200) {
        engine::GameObject& g = scene().createObject("Suelo");
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<engine::BoxCollider>()->size = {lado, 1, lado};
        return g;
    }
    // The yaw is in degrees about the vertical axis.
    engine::GameObject& objeto(const std::string& name, Vec3 at = {0, 0, 0}, float yaw = 0) {
        engine::GameObject& o = scene().createObject(name);
        o.transform().setPosition(at);
        o.transform().setRotation(engine::eulerDegrees(0, yaw, 0));
        return o;
    }
    Buzon& buzon(const std::string& name, Vec3 at = {0, 0, 0}) { return *objeto(name, at).addComponent<Buzon>(); }

    // Frames last 1/60 s, so frame(60) is one second of game time.
    void frame(int n = 1) { rt.run(n, 1.0f / 60); }
    double now() const { return rt.time.time; }
};

}  // namespace levels_test
