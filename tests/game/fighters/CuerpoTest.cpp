// The fighters' shared body on real objects: the parts list written for the scene's maker, the
// invulnerability run-down, knock-back on a real Bullet body, the sounds, and the end of a
// fallen body (its drop, its report, its removal).
#include "Calle.h"

#include "engine/core/Send.h"
#include "game/fighters/Cuerpo.h"

#include <glm/geometric.hpp>

namespace fighters_test {
namespace {

namespace cuerpo = game::cuerpo;
using engine::Vec3;

/// A body that falls when told to, and hears its own "Fin" as its relay would.
struct Caido : engine::Component {
    std::vector<engine::TemplateRef> botin;
    int fines = 0;
    void Fin() { ++fines; }
    static void bind(engine::Binding<Caido>& b) { b.handler<&Caido::Fin>(game::msg::Fin); }
};

struct Cuerpo : Calle {};

struct CasoFaltan {
    std::vector<std::pair<bool, const char*>> partes;
    const char* linea;  ///< nullptr: nothing is written
};

TEST_F(Cuerpo, WhatABodyLacksIsOneLineForTheScenesMaker) {
    const CasoFaltan casos[] = {
        {{{false, "an audio source"}, {false, "Ojos"}}, nullptr},
        {{{true, "an audio source"}, {false, "Ojos"}}, "IA_Prueba on 'Cuerpo': missing an audio source"},
        {{{true, "an audio source"}, {false, "a rigid body"}, {true, "Ojos"}, {true, "Target"}},
         "IA_Prueba on 'Cuerpo': missing an audio source, Ojos, Target"},
    };
    engine::GameObject& o = scene().createObject("Cuerpo");
    for (const CasoFaltan& c : casos) {
        log.clear();
        cuerpo::Faltantes falta;
        for (auto [ausente, que] : c.partes) falta.si(ausente, que);
        falta.informar("IA_Prueba", o);
        if (c.linea) EXPECT_EQ(log.lines(), std::vector<std::string>{c.linea});
        else EXPECT_TRUE(log.lines().empty());
    }
}

// The parts every body carries are named first, in one order for every fighter.
TEST_F(Cuerpo, TheBodysOwnPartsAndClipsAreNamedTheSameForEveryFighter) {
    engine::GameObject& o = scene().createObject("Cuerpo");
    cuerpo::Faltantes falta;
    falta.partes(nullptr, o.addComponent<engine::RigidBody>(), nullptr);
    falta.sonidos(std::vector<engine::AudioClipRef>(1));
    falta.informar("IA_Prueba", o);
    EXPECT_EQ(log.lines(), std::vector<std::string>{
                               "IA_Prueba on 'Cuerpo': missing an audio source, an animation controller, AC with a hurt and a death clip"});
    log.clear();
    cuerpo::Faltantes completa;
    completa.sonidos(std::vector<engine::AudioClipRef>(2));
    completa.informar("IA_Prueba", o);
    EXPECT_TRUE(log.lines().empty());
}

struct CasoReloj {
    float antes, dt, despues;
};

// The run-down stops once it is not above 0, and may end a little below it.
TEST_F(Cuerpo, InvulnerabilityRunsDownOnlyWhileAnyIsLeft) {
    const CasoReloj casos[] = {{1.0f, 0.25f, 0.75f}, {0.1f, 0.25f, -0.15f}, {0.0f, 0.25f, 0.0f}, {-0.2f, 0.25f, -0.2f}};
    for (const CasoReloj& c : casos) {
        float t = c.antes;
        cuerpo::descontar(t, c.dt);
        EXPECT_FLOAT_EQ(t, c.despues) << "from " << c.antes;
    }
}

// Not normalised: twice as far pushes twice as hard, and the second kind of push is double.
TEST_F(Cuerpo, KnockBackGrowsWithTheAttackersDistanceAndFactor) {
    suelo();
    auto cuerpoEn = [&](float x) -> engine::RigidBody& {
        engine::GameObject& o = scene().createObject("Cuerpo");
        o.transform().setPosition({x, 1, 0});
        auto* c = o.addComponent<engine::CapsuleCollider>();
        c->radius = 0.3f;
        c->height = 2;
        c->center = {0, 1, 0};
        return *o.addComponent<engine::RigidBody>();
    };
    engine::RigidBody& cerca = cuerpoEn(0);
    engine::RigidBody& lejos = cuerpoEn(10);
    engine::RigidBody& doble = cuerpoEn(20);
    step();  // bodies made
    const float paso = engine::Time::kPhysicsStep;
    cuerpo::empujar(&cerca, {0, 1, 0}, {0, 1, -1}, 100, 1, paso);
    cuerpo::empujar(&lejos, {10, 1, 0}, {10, 1, -2}, 100, 1, paso);
    cuerpo::empujar(&doble, {20, 1, 0}, {20, 1, -1}, 100, 2, paso);
    cuerpo::empujar(nullptr, {0, 0, 0}, {0, 0, -1}, 100, 1, paso);  // a body without physics stays put
    step();
    const float vCerca = cerca.velocity().z;
    EXPECT_GT(vCerca, 0) << "pushed away from the attacker";
    EXPECT_NEAR(lejos.velocity().z, 2 * vCerca, 1e-3f * vCerca);
    EXPECT_NEAR(doble.velocity().z, 2 * vCerca, 1e-3f * vCerca);
}

TEST_F(Cuerpo, SoundsPlayTheirClipAndAShortListStaysSilent) {
    engine::GameObject& o = scene().createObject("Cuerpo");
    auto* fuente = o.addComponent<engine::AudioSource>();
    const std::vector<engine::AudioClipRef> clips = {std::make_shared<engine::AudioClip>(), std::make_shared<engine::AudioClip>()};
    const std::vector<engine::AudioClipRef> uno(clips.begin(), clips.begin() + 1);
    cuerpo::prepararSonido(fuente, {});
    EXPECT_EQ(fuente->clip, nullptr);
    cuerpo::prepararSonido(fuente, clips);
    EXPECT_EQ(fuente->clip, clips[cuerpo::kSonidoDano]) << "the hurt sound is loaded at creation";
    cuerpo::sonar(fuente, uno, cuerpo::kSonidoMuerte);
    cuerpo::sonar(nullptr, clips, cuerpo::kSonidoDano);
    EXPECT_EQ(fuente->playCount(), 0);
    cuerpo::sonar(fuente, clips, cuerpo::kSonidoMuerte);
    EXPECT_EQ(fuente->playCount(), 1);
    EXPECT_EQ(fuente->clip, clips[cuerpo::kSonidoMuerte]);
}

struct CasoFin {
    const char* que;
    std::vector<std::string> botin;
    int clones;
};

// The drop stands where the body lies now, the body hears its own "Fin" once, and it is gone.
TEST_F(Cuerpo, AFallenBodyDropsReportsAndGoes) {
    const CasoFin casos[] = {
        {"one drop", {"templates/PickupVida.json"}, 1},
        {"a drop drawn from two", {"templates/PickupVida.json", "templates/PickupVida.json"}, 1},
        {"nothing to drop", {}, 0},
    };
    for (const CasoFin& c : casos) {
        engine::GameObject& o = scene().createObject("Caido");
        o.transform().setPosition({3, 0, 4});
        Caido* caido = o.addComponent<Caido>();
        for (const std::string& t : c.botin) caido->botin.push_back(world.templ(t));
        frame();
        cuerpo::desaparecer(*caido, caido->botin);
        EXPECT_EQ(caido->fines, 1) << c.que;
        frame();
        EXPECT_EQ(scene().find("Caido"), nullptr) << c.que;
        int clones = 0;
        for (const auto& obj : scene().objects())
            if (obj->name == "PickupVida(Clone)") {
                ++clones;
                EXPECT_LT(glm::distance(obj->transform().position(), Vec3{3, 0, 4}), 0.01f) << c.que;
                scene().destroy(*obj);
            }
        EXPECT_EQ(clones, c.clones) << c.que;
        frame();
    }
}

}  // namespace
}  // namespace fighters_test
