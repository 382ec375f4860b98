// The two combos: their schedule, the combo count, blows that cannot begin, and the strike's
// reach and target test.
#include "BossFixture.h"

#include <map>

namespace boss_test {
namespace {

class BossCombos : public BossTest {
protected:
    void SetUp() override { suelo(); }

    /// A boss at the origin and the player `jugadorZ` ahead. Health 24 keeps its own decisions
    /// from entering combat, so only the combo the test starts runs; its step forward is off
    /// so the distances hold.
    void preparar(float jugadorZ = 1.1f) {
        p = &jugador({0, 0, jugadorZ});
        b = &jefe();
        b->BuscarMejorAngulo = 0;
        b->FuerzaPaso = 0;
        b->EstadoIA.Vida = 24;
        b->Target->setLocalPosition({0, 0, 0.5f});
        runUntil(1.05);
        ASSERT_FALSE(b->combatir);
        ASSERT_FALSE(b->Ir);
    }

    /// One close-range decision that starts the combo drawn as `pensamiento` (0, 1: double;
    /// 2, 3: triple). The boss is put in combat mode for this decision only.
    void combo(int pensamiento) {
        world.rt.random.seed(semillaPara(pensamiento));
        b->combatir = true;
        inicio = now();
        llamar(*b, calls::Combatir);
        b->combatir = false;
        ASSERT_EQ(b->Pensamiento, pensamiento);
    }

    /// Frames until `hasta` s after the combo's start, noting when each state began.
    void seguir(double hasta) {
        std::string antes = anim(*b).currentStateName();
        while (now() < inicio + hasta - 1e-9) {
            frame();
            const std::string& ahora = anim(*b).currentStateName();
            if (ahora != antes && !comienzos.count(ahora)) comienzos[ahora] = now() - inicio;
            antes = ahora;
        }
    }

    engine::GameObject* p = nullptr;
    IA_Gefe01* b = nullptr;
    double inicio = 0;
    std::map<std::string, double> comienzos;  // state → s after the start, first time seen
};

TEST_F(BossCombos, ATripleComboStartsItsBlowsAtZeroThreeQuartersAndOnePointFour) {
    preparar();
    b->Tgolpe1 = 0.5f;
    b->Tgolpe2 = 0.4f;
    combo(2);
    EXPECT_TRUE(anim(*b).isTriggerSet(anim::Golpe1));  // the first blow begins inside the decision
    EXPECT_EQ(b->contaCombo, 1);
    EXPECT_NEAR(b->tiempoInvulnerable, 0.1f, 1e-6);
    seguir(2.2);
    ASSERT_TRUE(comienzos.count("Golpe1") && comienzos.count("Golpe2") && comienzos.count("Golpe3"));
    EXPECT_LE(comienzos["Golpe1"], kFrame + 1e-6);
    EXPECT_GE(comienzos["Golpe2"], 0.75 - 1e-6);
    EXPECT_LE(comienzos["Golpe2"], 0.75 + kFrame + 1e-6);
    EXPECT_GE(comienzos["Golpe3"], 1.4 - 1e-6);
    EXPECT_LE(comienzos["Golpe3"], 1.4 + kFrame + 1e-6);
    EXPECT_EQ(b->contaCombo, 0);
    // Two ordinary strikes and the strong one, all within reach.
    EXPECT_EQ(recibido(*p), (std::vector<std::string>{"Dano1 7", "Dano1 7", "Dano2 16"}));
}

TEST_F(BossCombos, TheCountClearsOnceTheSecondBlowHasBegun) {
    preparar();
    combo(0);
    EXPECT_EQ(b->contaCombo, 1);
    seguir(b->Tgolpe1 + 0.25 - kFrame);
    EXPECT_EQ(b->contaCombo, 1);
    seguir(b->Tgolpe1 + 0.25 + kFrame);
    EXPECT_EQ(b->contaCombo, 0);
    EXPECT_TRUE(anim(*b).isInState(anim::Golpe2));
    seguir(1.6);
    EXPECT_EQ(comienzos.count("Golpe3"), 0u);  // a double combo
    EXPECT_EQ(recibido(*p), (std::vector<std::string>{"Dano1 7", "Dano1 7"}));
}

TEST_F(BossCombos, TheTripleCountsItsThirdBlowAndClearsAtOnce) {
    preparar();
    combo(3);
    seguir(b->Tgolpe1 + b->Tgolpe2 + 0.5 - kFrame);
    EXPECT_EQ(b->contaCombo, 0);  // cleared after the second blow
    seguir(b->Tgolpe1 + b->Tgolpe2 + 0.5 + kFrame);
    EXPECT_TRUE(anim(*b).isInState(anim::Golpe3));
    EXPECT_EQ(b->contaCombo, 0);
}

TEST_F(BossCombos, ABlowThatCannotBeginDoesNotStrikeButTheComboGoesOn) {
    preparar();
    anim(*b).setTrigger(anim::Dano1);  // flinching as the decision comes
    frame();
    ASSERT_TRUE(anim(*b).isInState(anim::Dano1));
    combo(1);
    EXPECT_FALSE(anim(*b).isTriggerSet(anim::Golpe1));
    EXPECT_EQ(b->contaCombo, 0);
    EXPECT_LE(b->tiempoInvulnerable, 0);
    seguir(1.4);
    EXPECT_EQ(comienzos.count("Golpe1"), 0u);
    EXPECT_GE(comienzos["Golpe2"], b->Tgolpe1 + 0.25 - 1e-6);
    EXPECT_LE(comienzos["Golpe2"], b->Tgolpe1 + 0.25 + kFrame + 1e-6);
    EXPECT_EQ(recibido(*p), (std::vector<std::string>{"Dano1 7"}));  // the second blow only
}

TEST_F(BossCombos, AThirdBlowThatCannotBeginStillLeavesTheCountAtZero) {
    preparar();
    combo(2);
    seguir(b->Tgolpe1 + b->Tgolpe2 + 0.5 - 0.1);
    anim(*b).setTrigger(anim::Dano2);  // a strong hit lands just before the third blow
    seguir(b->Tgolpe1 + b->Tgolpe2 + 0.5 - 0.05);
    ASSERT_TRUE(anim(*b).isInState(anim::Dano2));
    seguir(2.4);
    EXPECT_EQ(comienzos.count("Golpe3"), 0u);
    EXPECT_EQ(b->contaCombo, 0);
    EXPECT_EQ(recibido(*p), (std::vector<std::string>{"Dano1 7", "Dano1 7"}));
}

TEST_F(BossCombos, AWalkingBossDoesNotSwing) {
    preparar();
    b->Ir = true;
    b->movilidad.VelocidadMovimiento = 0;
    b->Target->setParent(nullptr);
    b->Target->setPosition({0, 0, 50});  // far: it never arrives
    combo(2);
    seguir(2.2);
    EXPECT_EQ(comienzos.count("Golpe1") + comienzos.count("Golpe2") + comienzos.count("Golpe3"), 0u);
    EXPECT_TRUE(recibido(*p).empty());
    EXPECT_EQ(b->contaCombo, 0);
}

// Nothing in the game starts the special; a scene may, by name. It takes no step, adds no
// invulnerability, is not counted, and tests neither walking nor death.
TEST_F(BossCombos, TheSpecialStartsByNameAndStrikesHard) {
    preparar();
    b->Ir = true;
    b->Target->setParent(nullptr);
    b->Target->setPosition({0, 0, 50});
    b->movilidad.VelocidadMovimiento = 0;
    inicio = now();
    llamar(*b, calls::GolpeEspecial);
    EXPECT_TRUE(anim(*b).isTriggerSet(anim::GolpeEspecial));
    EXPECT_EQ(b->contaCombo, 0);
    EXPECT_LE(b->tiempoInvulnerable, 0);
    seguir(b->TgolpeEspecial - kFrame);
    EXPECT_TRUE(anim(*b).isInState(anim::GolpeEspecial));
    EXPECT_TRUE(recibido(*p).empty());
    seguir(b->TgolpeEspecial + kFrame);
    EXPECT_EQ(recibido(*p), std::vector<std::string>{"Dano2 16"});

    llamar(*b, calls::GolpeEspecial);  // refused while the special still plays
    seguir(b->TgolpeEspecial * 2 + 2 * kFrame);
    EXPECT_EQ(recibido(*p).size(), 1u);
}

TEST_F(BossCombos, TiempoCountsTheInvulnerabilityDownByName) {
    preparar();
    b->tiempoInvulnerable = 1;
    llamar(*b, calls::Tiempo);
    EXPECT_FLOAT_EQ(b->tiempoInvulnerable, 1 - world.rt.time.deltaTime);
    b->tiempoInvulnerable = -0.5f;
    llamar(*b, calls::Tiempo);
    EXPECT_EQ(b->tiempoInvulnerable, -0.5f);
}

// A paused game holds the boss where it is: no blow strikes, the invulnerability stays, and
// the next decision waits; all of it goes on once the game runs again.
TEST_F(BossCombos, APausedGameHoldsTheComboAndTheCountdown) {
    preparar();
    combo(0);
    const float invulnerable = b->tiempoInvulnerable;
    const float pausa = 3;
    world.rt.time.timeScale = 0;
    for (int i = 0; i < static_cast<int>(pausa / kFrame); ++i) frame();
    EXPECT_TRUE(recibido(*p).empty());
    EXPECT_EQ(b->contaCombo, 1);
    EXPECT_EQ(b->tiempoInvulnerable, invulnerable);
    world.rt.time.timeScale = 1;
    ASSERT_EQ(now(), inicio);  // the game clock stood still
    seguir(b->Tgolpe1 + 0.25 + b->Tgolpe2 + 2 * kFrame);
    EXPECT_EQ(recibido(*p), (std::vector<std::string>{"Dano1 7", "Dano1 7"}));
}

struct Alcance {
    const char* name;
    float rayo;      // distance from the eyes to the capsule in front, m
    bool esJugador;  // the capsule is the player (else an object tagged "Fighter")
    bool golpeado;   // the boss takes a light hit during the first wind-up
    int golpes;      // strikes that land
};

class BossReach : public BossCombos, public ::testing::WithParamInterface<Alcance> {};

// The eyes sit 0.3 m ahead of the boss's centre; the capsule in front has a radius of 0.3.
TEST_P(BossReach, AStrikeReachesThePlayerWithin08) {
    const Alcance& c = GetParam();
    const float z = 0.3f + 0.3f + c.rayo;
    preparar(c.esJugador ? z : 3.0f);
    b->RangoCerca = 3.5f;  // close range for this test, so the player may stand anywhere ahead
    engine::GameObject* otro = c.esJugador ? nullptr : &jugador({0, 0, z}, std::string(game::tags::Fighter));
    combo(0);
    if (c.golpeado) {
        seguir(0.12);  // its own 0.1 s of invulnerability is over; the flinch ends before blow 2
        engine::send(b->gameObject(), msg::Dano1, 1);
        ASSERT_EQ(b->EstadoIA.Vida, 23);
    }
    seguir(1.5);
    EXPECT_EQ(recibido(*p).size(), static_cast<std::size_t>(c.golpes));
    if (otro) {
        EXPECT_TRUE(recibido(*otro).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Strikes, BossReach, ::testing::Values(Alcance{"withinReach", 0.75f, true, false, 2}, Alcance{"justOutOfReach", 0.85f, true, false, 0}, Alcance{"notThePlayer", 0.5f, false, false, 0}, Alcance{"hurtDuringTheWindUp", 0.5f, true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Borde {
    const char* name;
    float distancia;  // of the hit record the strike reads, m
    bool conColisor;  // the record holds the player's collider
    const char* tag;  // the tag the player carries
    bool golpea;
};

class BossReachEdge : public BossCombos, public ::testing::WithParamInterface<Borde> {};

// The strike reads the latest eyes ray: a hit at 0.8 m or more, no hit, or something not
// tagged "Player" is no strike. A boss whose loop is halted keeps the record the test writes,
// and its special (which tests neither walking nor death) strikes from it.
TEST_P(BossReachEdge, AStrikeNeedsThePlayerBelow08) {
    const Borde& c = GetParam();
    preparar(3.0f);
    p->tag = c.tag;
    b->murio = true;  // the loop no longer casts the eyes ray
    frame();
    b->hit = {};
    if (c.conColisor) b->hit.collider = p->getComponent<engine::CapsuleCollider>();
    b->hit.distance = c.distancia;
    inicio = now();
    llamar(*b, calls::GolpeEspecial);
    seguir(b->TgolpeEspecial + 2 * kFrame);
    EXPECT_EQ(recibido(*p), c.golpea ? std::vector<std::string>{"Dano2 16"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Edges, BossReachEdge, ::testing::Values(Borde{"justBelow", 0.7999f, true, "Player", true}, Borde{"exactly08", 0.8f, true, "Player", false}, Borde{"noCollider", 0.5f, false, "Player", false}, Borde{"notTaggedPlayer", 0.5f, true, "Fighter", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace boss_test
