// Swings: the series on the swing clock, the light blow's reach, the heavy blow's long arm.
#include "PeleadorFixture.h"

#include <algorithm>

namespace opponents_test {
namespace {

bool esGolpe(const std::string& s) { return s == anim::Golpe1 || s == anim::Golpe2 || s == anim::Golpe3; }

struct Golpes {
    std::vector<std::string> nombres;
    std::vector<double> cuando;
};

class PeleadorSwings : public PeleadorTest {
protected:
    /// A fighter at the origin facing +z, the stand-in player 0.65 m ahead, nothing to wander to.
    IA_Peleador& enGuardia(float tiempoCombo, std::int32_t hit, Vec3 jugadorEn = {0, 0, 0.65f}) {
        suelo();
        j = &jugador(jugadorEn);
        IA_Peleador& p = peleador({0, 0, 0});
        p.RangoBusqueda = 0;
        p.tiempoCombo = tiempoCombo;
        p.hit = hit;
        return p;
    }

    /// Steps frames for `seconds`, writing down each swing as its state begins.
    void observar(IA_Peleador& p, double seconds, Golpes& g) {
        const double end = now() + seconds;
        std::string antes = anim(p).currentStateName();
        while (now() < end) {
            frame();
            const std::string& s = anim(p).currentStateName();
            if (s != antes && esGolpe(s)) {
                g.nombres.push_back(s);
                g.cuando.push_back(now());
            }
            antes = s;
        }
    }

    static int lineasIguales(const engine::LogCapture& log, const std::string& text) {
        return static_cast<int>(std::count(log.lines().begin(), log.lines().end(), text));
    }

    engine::GameObject* j = nullptr;
};

struct Serie {
    const char* name;
    float tiempoCombo;      // starting value of the swing clock
    std::int32_t hit;       // starting swing counter
    double llegaElJugador;  // when the player steps up to the fighter
    std::vector<std::string> esperado;
};

class PeleadorSeries : public PeleadorSwings, public ::testing::WithParamInterface<Serie> {};

TEST_P(PeleadorSeries, SwingsInSeriesOneToThreeSecondsApart) {
    const Serie& c = GetParam();
    IA_Peleador& p = enGuardia(c.tiempoCombo, c.hit, c.llegaElJugador > 0 ? Vec3{0, 0, 40} : Vec3{0, 0, 0.65f});
    Golpes g;
    if (c.llegaElJugador > 0) {
        observar(p, c.llegaElJugador, g);
        ASSERT_TRUE(g.nombres.empty());
        j->transform().setPosition({0, 0, 0.65f});
    }
    observar(p, 16, g);

    ASSERT_GE(g.nombres.size(), c.esperado.size());
    g.nombres.resize(c.esperado.size());
    EXPECT_EQ(g.nombres, c.esperado);
    for (std::size_t i = 1; i < g.cuando.size(); ++i) {
        const double gap = g.cuando[i] - g.cuando[i - 1];
        EXPECT_GE(gap, 1 - 1.5 * kFrame) << i;
        EXPECT_LE(gap, 3 + 1.5 * kFrame) << i;
    }

    // Each light swing lands "Empujar" then "Dano1" 5; each "Golpe3" lands "Empujar2" then "Dano2" 15.
    const auto& got = recibido(*j);
    const auto fuertes = static_cast<int>(std::count(got.begin(), got.end(), "Dano2 15"));
    const auto ligeros = static_cast<int>(std::count(got.begin(), got.end(), "Dano1 5"));
    EXPECT_EQ(ligeros + fuertes, static_cast<int>(got.size()) / 2);
    EXPECT_GE(fuertes, 1);
    EXPECT_EQ(lineasIguales(log, "Dano2"), fuertes);
    for (std::size_t i = 0; i + 1 < got.size(); i += 2)
        EXPECT_EQ(got[i].substr(0, 8), got[i + 1].substr(0, 5) == "Dano2" ? "Empujar2" : "Empujar ") << i;
}

INSTANTIATE_TEST_SUITE_P(Clock, PeleadorSeries, ::testing::Values(Serie{"firstSeriesMayBeginWithGolpe2", 0, 0, 0, {"Golpe2", "Golpe3", "Golpe1", "Golpe2", "Golpe3"}}, Serie{"counterAtMinusOne", 0, -1, 0, {"Golpe1", "Golpe2", "Golpe3", "Golpe1"}}, Serie{"sceneClockAboveThree", 3.5f, 0, 0, {"Golpe1", "Golpe2", "Golpe3", "Golpe1"}}, Serie{"clockPassedWhileAlone", 0, 0, 4.5, {"Golpe1", "Golpe2", "Golpe3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A scene clock above 3 swings on the first frame the fighter stands at the locked player.
TEST_F(PeleadorSwings, SceneClockAboveThreeSwingsAsSoonAsLocked) {
    IA_Peleador& p = enGuardia(3.5f, 0);
    while (!p.EnemigoFijado) {
        EXPECT_FALSE(esGolpe(anim(p).currentStateName()));
        frame();
    }
    EXPECT_EQ(anim(p).currentStateName(), "Golpe1");  // swung in the frame the lock came
}

TEST_F(PeleadorSwings, HitBetweenSwingsStartsOverWithGolpe1ThreeSecondsLater) {
    IA_Peleador& p = enGuardia(0, -1);
    Golpes g;
    while (g.nombres.size() < 2) observar(p, kFrame, g);
    ASSERT_EQ(g.nombres[1], "Golpe2");
    observar(p, 0.5, g);
    engine::send(p.gameObject(), msg::Dano1, 1);
    const double golpeado = now();
    EXPECT_EQ(p.hit, -1);
    EXPECT_EQ(p.tiempoCombo, 0);
    observar(p, 3.5, g);
    ASSERT_EQ(g.nombres.size(), 3u);
    EXPECT_EQ(g.nombres[2], "Golpe1");
    EXPECT_NEAR(g.cuando[2] - golpeado, 3, 1.5 * kFrame);
}

struct Alcance {
    const char* name;
    float offsetZ;  // how far ahead of the player's origin its capsule sits
    bool golpeado;  // the fighter is in "Golpeado" at the blow
    bool conecta;
};

class PeleadorLightBlow : public PeleadorSwings, public ::testing::WithParamInterface<Alcance> {};

// The eyes see the player's capsule 0.75 + offset − 0.3 m ahead (0.75: touching the fighter's
// own 0.45 m body, and near enough to the marker for it to stop and swing).
TEST_P(PeleadorLightBlow, LandsWithinReachUnlessGolpeado) {
    const Alcance& c = GetParam();
    suelo();
    j = &jugador({0, 0, 0.75f}, c.offsetZ);
    IA_Peleador& p = peleador({0, 0, 0});
    p.RangoBusqueda = 0;
    p.hit = -1;
    frame(3);
    if (c.golpeado) {
        p.Dano2(1);  // the heavy flinch ends in "Golpeado"
        while (!anim(p).isInState(anim::Golpeado)) frame();
    }
    p.tiempoCombo = 3.5f;
    frame();
    ASSERT_LE(p.tiempoCombo, 2);  // it swung
    ASSERT_NE(p.Rhit.collider.get(), nullptr);
    EXPECT_NEAR(p.Rhit.distance, 0.45f + c.offsetZ, 0.01f);
    frame(15);
    if (c.conecta)
        EXPECT_EQ(recibido(*j), (std::vector<std::string>{"Empujar " + Receptor::at(p.transform().position()), "Dano1 5"}));
    else
        EXPECT_TRUE(recibido(*j).empty());
}

INSTANTIATE_TEST_SUITE_P(Reach, PeleadorLightBlow, ::testing::Values(Alcance{"close", 0, false, true}, Alcance{"justWithin", 0.33f, false, true}, Alcance{"justBeyond", 0.37f, false, false}, Alcance{"closeButGolpeado", 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Lejos {
    const char* name;
    bool otroPeleador;  // else a wall
    float distancia;
};

class PeleadorHeavyBlow : public PeleadorSwings, public ::testing::WithParamInterface<Lejos> {};

// The player stands low, under the eyes' line, so the ray goes on to whatever lies ahead.
TEST_P(PeleadorHeavyBlow, LandsOnWhateverTheEyesFindAtAnyDistance) {
    const Lejos& c = GetParam();
    suelo();
    engine::GameObject& bajo = scene().createObject("Jugador");
    bajo.tag = std::string(game::tags::Player);
    bajo.transform().setPosition({0, 0, 0.5f});
    bajo.addComponent<engine::RigidBody>()->setKinematic(true);
    auto* s = bajo.addComponent<engine::SphereCollider>();
    s->radius = 0.15f;
    s->center = {0, 0.15f, 0};
    bajo.addComponent<Receptor>();

    IA_Peleador* otro = nullptr;
    if (c.otroPeleador) {
        otro = &peleador({0, 0, c.distancia}, 180, "templates/Peleador01.json");
        otro->Speed = 0;
        otro->RangoBusqueda = 0;
    } else {
        engine::GameObject& pared = scene().createObject("Pared");
        pared.transform().setPosition({0, 1.5f, c.distancia});
        pared.addComponent<engine::BoxCollider>()->size = {6, 3, 0.5f};
    }
    IA_Peleador& p = peleador({0, 0, 0});
    p.RangoBusqueda = 0;
    const float vidaOtro = otro ? otro->Vida : 0;

    Golpes g;
    while (std::find(g.nombres.begin(), g.nombres.end(), "Golpe3") == g.nombres.end() && now() < 10)
        observar(p, kFrame, g);
    ASSERT_EQ(g.nombres, (std::vector<std::string>{"Golpe2", "Golpe3"}));
    EXPECT_EQ(lineasIguales(log, "Dano2"), 0);
    observar(p, 0.45, g);

    EXPECT_TRUE(recibido(bajo).empty());
    EXPECT_EQ(lineasIguales(log, "Dano2"), 1);
    if (otro) {
        EXPECT_EQ(otro->Vida, vidaOtro - 15);
        EXPECT_GT(cuerpo(*otro).velocity().z, 1);  // pushed away, harder from farther
    } else {
        EXPECT_TRUE(log.contains("SendMessage Empujar2 has no receiver on 'Pared'"));
        EXPECT_TRUE(log.contains("SendMessage Dano2 has no receiver on 'Pared'"));
    }
}

INSTANTIATE_TEST_SUITE_P(AnyDistance, PeleadorHeavyBlow, ::testing::Values(Lejos{"wallNear", false, 3}, Lejos{"wallFar", false, 40}, Lejos{"fighterNear", true, 3}, Lejos{"fighterFar", true, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Postumo {
    const char* name;
    std::int32_t hit;  // 0: the next swing is "Golpe2" (light); 1: "Golpe3" (heavy)
    std::vector<std::string> esperado;
};

class PeleadorPosthumous : public PeleadorSwings, public ::testing::WithParamInterface<Postumo> {};

TEST_P(PeleadorPosthumous, KilledDuringTheWaitStillDeliversTheBlow) {
    IA_Peleador& p = enGuardia(0, GetParam().hit);
    Golpes g;
    while (g.nombres.empty()) observar(p, kFrame, g);
    const std::string pos = Receptor::at(p.transform().position());
    engine::send(p.gameObject(), msg::Dano1, 1000);
    ASSERT_TRUE(p.murio);
    observar(p, 0.5, g);
    EXPECT_EQ(recibido(*j), (std::vector<std::string>{GetParam().esperado[0] + " " + pos, GetParam().esperado[1]}));
    EXPECT_TRUE(anim(p).isInState(anim::Muetro));
}

INSTANTIATE_TEST_SUITE_P(Wait, PeleadorPosthumous, ::testing::Values(Postumo{"light", 0, {"Empujar", "Dano1 5"}}, Postumo{"heavy", 1, {"Empujar2", "Dano2 15"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Espera {
    const char* name;
    std::int32_t hit;  // -1: the swing is "Golpe1" (light); 1: "Golpe3" (heavy)
    double espera;     // seconds from the swing to its blow
    std::vector<std::string> esperado;
};

class PeleadorBlowDelay : public PeleadorSwings, public ::testing::WithParamInterface<Espera> {};

// The blow waits its full delay after the swing and lands on the first frame past it.
TEST_P(PeleadorBlowDelay, BlowLandsOnTheFirstFrameAfterItsWait) {
    const Espera& c = GetParam();
    IA_Peleador& p = enGuardia(0, c.hit);
    // The clock crosses 3 while it stands at the player: it swings, and the clock drops to 0..2.
    for (float antes = p.tiempoCombo; p.tiempoCombo >= antes && now() < 5; frame()) antes = p.tiempoCombo;
    ASSERT_LE(p.tiempoCombo, 2) << "it never swung";
    ASSERT_EQ(p.hit, c.hit + 1);
    const double swing = now();
    ASSERT_TRUE(recibido(*j).empty());
    while (recibido(*j).empty() && now() < swing + 1) {
        frame();
        if (now() < swing + c.espera - 1e-6) {
            ASSERT_TRUE(recibido(*j).empty()) << now() - swing;
        }
    }
    EXPECT_LE(now() - swing, c.espera + kFrame + 1e-6);
    const std::string pos = Receptor::at(p.transform().position());
    EXPECT_EQ(recibido(*j), (std::vector<std::string>{c.esperado[0] + " " + pos, c.esperado[1]}));
    EXPECT_EQ(lineasIguales(log, "Dano2"), c.hit == 1 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Wait, PeleadorBlowDelay, ::testing::Values(Espera{"light", -1, 0.2, {"Empujar", "Dano1 5"}}, Espera{"heavy", 1, 0.4, {"Empujar2", "Dano2 15"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeleadorSwings, NoSwingWithoutTheLock) {
    IA_Peleador& p = enGuardia(3.5f, 0, {0, 0, 40});
    p.Target->setPosition({0, 0, 0});
    Golpes g;
    observar(p, 8, g);
    EXPECT_TRUE(g.nombres.empty());
}

}  // namespace
}  // namespace opponents_test
