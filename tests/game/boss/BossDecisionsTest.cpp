// The boss's decisions: engaging at one second, walking in or standing to fight, the health
// below which it no longer commits, and setting its marker beside the player.
#include "BossFixture.h"

namespace boss_test {
namespace {

class BossDecisions : public BossTest {
protected:
    void SetUp() override { suelo(); }

    /// A boss at the origin facing the player on +z, with the marker `markerZ` ahead of it.
    void preparar(float jugadorZ, float markerZ) {
        p = &jugador({0, 0, jugadorZ});
        b = &jefe();
        b->BuscarMejorAngulo = 0;
        b->FuerzaPaso = 0;
        b->Target->setLocalPosition({0, 0, markerZ});
    }
    bool caminando() { return anim(*b).getBool(anim::Caminar); }

    engine::GameObject* p = nullptr;
    IA_Gefe01* b = nullptr;
};

TEST_F(BossDecisions, NothingHappensInTheFirstSecond) {
    preparar(6, 3);
    runUntil(0.98);
    EXPECT_EQ(b->Player.get(), nullptr);
    EXPECT_FALSE(b->Ir);
    EXPECT_FALSE(b->combatir);
    EXPECT_FALSE(log.contains("fijado"));
    EXPECT_NEAR(b->transform().position().z, 0, 1e-3);
}

TEST_F(BossDecisions, MarkerInCloseRangeAtOneSecondFightsWithoutWalking) {
    preparar(1.1f, 0.5f);
    runUntil(kDecision);
    ASSERT_EQ(b->Player.get(), &p->transform());
    EXPECT_TRUE(b->combatir);
    EXPECT_FALSE(b->Ir);
    EXPECT_EQ(log.count("fijado"), 1);
    EXPECT_EQ(b->Target->parent(), &p->transform());  // the marker rides on the player now
    EXPECT_NEAR(distancia(*b->Target, p->transform()), 0, 1e-4);
    frame(30);
    EXPECT_FALSE(caminando());
    EXPECT_NEAR(b->transform().position().z, 0, 1e-3);
}

TEST_F(BossDecisions, MarkerOutOfCloseRangeAtOneSecondWalksInThenFights) {
    preparar(5, 3);
    runUntil(kDecision);
    EXPECT_TRUE(b->Ir);
    EXPECT_FALSE(b->combatir);
    EXPECT_EQ(b->Target->parent(), &p->transform());
    frame(30);
    EXPECT_TRUE(caminando());
    EXPECT_NEAR(b->transform().position().z, 30 * kFrame * b->movilidad.VelocidadMovimiento, 0.05f);

    runUntil(4);  // 3.75 m at 1.8 m/s
    EXPECT_FALSE(b->Ir);
    EXPECT_TRUE(b->combatir);
    EXPECT_FALSE(caminando());
    EXPECT_LT(distancia(b->transform(), p->transform()), b->RangoCerca);
    EXPECT_GT(distancia(b->transform(), p->transform()), b->RangoCerca - 0.1f);
    EXPECT_EQ(log.count("fijado"), 2);  // at one second and on arrival
}

TEST_F(BossDecisions, WithHealth24ItStopsAtTheMarkerAndStaysOutOfCombat) {
    preparar(5, 3);
    b->EstadoIA.Vida = 30;
    runUntil(kDecision);
    ASSERT_TRUE(b->Ir);
    b->EstadoIA.Vida = 24;
    runUntil(4);
    EXPECT_FALSE(b->Ir);
    EXPECT_FALSE(b->combatir);
    EXPECT_FALSE(caminando());
    EXPECT_EQ(b->Target->parent(), &p->transform());  // left where it is: on the player
    EXPECT_EQ(log.count("fijado"), 1);

    const Vec3 aqui = b->transform().position();
    for (int i = 0; i < 180; ++i) {  // three seconds of decisions with the player in close range
        frame();
        EXPECT_FALSE(b->Ir);
        EXPECT_EQ(anim(*b).currentStateName(), "Idle");
    }
    EXPECT_NEAR(glm::distance(b->transform().position(), aqui), 0, 1e-3);

    p->transform().setPosition({0, 0, 9});  // the player steps away: the next decision walks
    runUntil(now() + 1.45);
    EXPECT_TRUE(b->Ir);
    EXPECT_TRUE(caminando());
}

// At one second the player is found, then the engagement is decided, then the first combat
// decision runs: a boss that meets the player in close range throws its first blow at once.
TEST_F(BossDecisions, TheFirstCombatDecisionFollowsTheEngagementAtOneSecond) {
    preparar(1.1f, 0.5f);
    runUntil(kDecision - kFrame);
    ASSERT_FALSE(b->combatir);
    frame();
    EXPECT_TRUE(b->combatir);
    EXPECT_EQ(b->contaCombo, 1);
    EXPECT_TRUE(anim(*b).isInState(anim::Golpe1));  // fired in the decision, taken up the same frame
}

struct Periodo {
    const char* name;
    std::uint64_t semilla;  // of the game's random source before the boss's creation
};

class BossDecisionPeriod : public BossDecisions, public ::testing::WithParamInterface<Periodo> {};

// The period of the combat decision is the creation's one draw between 0.6 and 1.4 s, kept for
// the boss's life. Seen here through the marker, which every close-range decision sets down
// anew (health 24 keeps combos out of it, speed 0 keeps the boss where it stands).
TEST_P(BossDecisionPeriod, IsDrawnOnceAtCreation) {
    world.rt.random.seed(GetParam().semilla);
    const double periodo = engine::Random(GetParam().semilla).range(0.6f, 1.4f);
    ASSERT_GE(periodo, 0.6);
    ASSERT_LE(periodo, 1.4);
    preparar(1.0f, 0.5f);
    b->BuscarMejorAngulo = 20;
    b->EstadoIA.Vida = 24;
    b->movilidad.VelocidadMovimiento = 0;
    std::vector<double> decisiones;
    Vec3 antes = b->Target->position();
    while (decisiones.size() < 6 && now() < 12) {
        frame();
        const Vec3 ahora = b->Target->position();
        if (glm::distance(ahora, antes) > 1e-3f) decisiones.push_back(now());  // not the settling body
        antes = ahora;
    }
    ASSERT_EQ(decisiones.size(), 6u);
    for (std::size_t k = 0; k < decisiones.size(); ++k) {
        // Created in the first frame, whose clock has already moved on by one frame.
        const double debida = kFrame + 1.0 + static_cast<double>(k) * periodo;
        EXPECT_GE(decisiones[k], debida - 1e-6) << "decision " << k;
        EXPECT_LT(decisiones[k], debida + kFrame + 1e-6) << "decision " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BossDecisionPeriod, ::testing::Values(Periodo{"seed7", 7}, Periodo{"seed1234", 1234}, Periodo{"seed99999", 99999}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossDecisions, EngagingNeedsAPlayer) {
    b = &jefe();
    runUntil(3);
    EXPECT_EQ(b->Player.get(), nullptr);
    EXPECT_FALSE(b->Ir);
    EXPECT_FALSE(b->combatir);
    EXPECT_FALSE(log.contains("fijado"));
}

struct Angulo {
    const char* name;
    std::int32_t BuscarMejorAngulo;
    int menos, mas;  // marker moves expected over 380 close-range decisions
};

class BossBetterAngle : public BossDecisions, public ::testing::WithParamInterface<Angulo> {};

// The decision draws 1 to 19 and moves the marker when the draw is not above the chance.
TEST_P(BossBetterAngle, MovesTheMarkerBesideThePlayer) {
    preparar(1.0f, 0.5f);
    frame();
    llamar(*b, calls::EncontrarPlayer);
    b->BuscarMejorAngulo = GetParam().BuscarMejorAngulo;
    world.rt.random.seed(20261223);
    engine::Transform& jug = p->transform();
    int movido = 0;
    float minX = 9, maxX = -9, minZ = 9, maxZ = -9;
    for (int i = 0; i < 380; ++i) {
        b->Target->setParent(&jug);
        b->Target->setLocalPosition({0, 0, 0});
        llamar(*b, calls::Combatir);
        if (b->Target->parent() != nullptr) continue;
        ++movido;
        const Vec3 d = b->Target->position() - jug.position();
        EXPECT_LE(std::abs(d.x), 1.4f + 1e-5f);
        EXPECT_LE(std::abs(d.z), 1.4f + 1e-5f);
        EXPECT_EQ(d.y, 0);
        minX = std::min(minX, d.x), maxX = std::max(maxX, d.x);
        minZ = std::min(minZ, d.z), maxZ = std::max(maxZ, d.z);
    }
    EXPECT_GE(movido, GetParam().menos);
    EXPECT_LE(movido, GetParam().mas);
    if (movido > 100) {  // the points spread over the whole square
        EXPECT_LT(minX, -1.2f);
        EXPECT_GT(maxX, 1.2f);
        EXPECT_LT(minZ, -1.2f);
        EXPECT_GT(maxZ, 1.2f);
    }
}

INSTANTIATE_TEST_SUITE_P(Chances, BossBetterAngle, ::testing::Values(Angulo{"never", 0, 0, 0}, Angulo{"halfOfNineteen", 10, 160, 240},  // 10 in 19: 200 expected
                                                                     Angulo{"always19", 19, 380, 380}, Angulo{"always20", 20, 380, 380}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossDecisions, AMarkerSetDownOutOfCloseRangeSendsItWalking) {
    preparar(1.0f, 0.5f);
    frame();
    llamar(*b, calls::EncontrarPlayer);
    b->BuscarMejorAngulo = 20;
    // The marker lands within 1.4 m of the player on each axis; from the boss, 1 m behind the
    // player, it is often farther than close range.
    int lejos = 0, caminan = 0;
    for (int i = 0; i < 200; ++i) {
        b->Ir = false;
        llamar(*b, calls::Combatir);
        const bool fuera = distancia(*b->Target, b->transform()) >= b->RangoCerca;
        lejos += fuera;
        caminan += b->Ir;
        EXPECT_EQ(b->Ir, fuera);
    }
    EXPECT_GT(lejos, 20);
    EXPECT_LT(lejos, 200);
    EXPECT_EQ(caminan, lejos);
}

}  // namespace
}  // namespace boss_test
