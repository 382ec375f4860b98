// The dodge: the chance per warning, the states that refuse it, and what it turns away.
#include "BossFixture.h"

#include <algorithm>

namespace boss_test {
namespace {

class BossDodge : public BossTest {
protected:
    void SetUp() override {
        suelo();
        b = &jefe();
        b->BuscarMejorAngulo = 0;
        frame();  // created, standing: no player, so it stays put
    }
    /// Warnings until `n` have been sent; how many made it dodge.
    int esquivas(int n) {
        int veces = 0;
        for (int i = 0; i < n; ++i) {
            engine::send(b->gameObject(), msg::PreGolpe);
            if (anim(*b).isTriggerSet(anim::Esquivar)) ++veces;
            anim(*b).resetTrigger(anim::Esquivar);
        }
        return veces;
    }

    IA_Gefe01* b = nullptr;
};

struct Chance {
    const char* name;
    std::int32_t evadir;
    int menos, mas;  // dodges expected out of 2000 warnings
};

class BossDodgeChance : public BossDodge, public ::testing::WithParamInterface<Chance> {};

TEST_P(BossDodgeChance, DodgesEvadirPlusOneTimesInTwenty) {
    b->evadir = GetParam().evadir;
    world.rt.random.seed(5);
    const int n = esquivas(2000);
    EXPECT_GE(n, GetParam().menos);
    EXPECT_LE(n, GetParam().mas);
}

INSTANTIATE_TEST_SUITE_P(Chances, BossDodgeChance, ::testing::Values(Chance{"evadir0", 0, 65, 140},    // 1 in 20: 100 expected
                                                                     Chance{"evadir3", 3, 330, 470},   // 4 in 20: 400
                                                                     Chance{"evadir9", 9, 920, 1080},  // half
                                                                     Chance{"evadir19", 19, 2000, 2000}, Chance{"evadir20", 20, 2000, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Rechazo {
    const char* name;
    std::string_view estado;
    bool esquiva;
};

class BossDodgeStates : public BossDodge, public ::testing::WithParamInterface<Rechazo> {};

TEST_P(BossDodgeStates, NoDodgeWhileSwingingHurtOrDown) {
    b->evadir = 20;
    anim(*b).setTrigger(GetParam().estado);
    frame();
    ASSERT_TRUE(anim(*b).isInState(GetParam().estado));
    EXPECT_EQ(esquivas(1), GetParam().esquiva ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, BossDodgeStates, ::testing::Values(Rechazo{"GolpeEspecial", anim::GolpeEspecial, false}, Rechazo{"Dano2", anim::Dano2, false}, Rechazo{"Golpe1", anim::Golpe1, false}, Rechazo{"Golpe2", anim::Golpe2, false}, Rechazo{"Golpe3", anim::Golpe3, false}, Rechazo{"Muerto", anim::Muerto, false}, Rechazo{"Dano1", anim::Dano1, true},  // a light flinch can still turn into a dodge
                                                                    Rechazo{"Esquivar", anim::Esquivar, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BossDodge, WhileDodgingHitsGlanceOffButKnockBackPushes) {
    b->evadir = 20;
    engine::send(b->gameObject(), msg::PreGolpe);
    frame();
    ASSERT_TRUE(anim(*b).isInState(anim::Esquivar));
    const float vida = b->EstadoIA.Vida;
    const int sonidos = audio(*b).playCount();
    engine::send(b->gameObject(), msg::Dano1, 10);
    engine::send(b->gameObject(), msg::Dano2, 10);
    EXPECT_EQ(b->EstadoIA.Vida, vida);
    EXPECT_EQ(b->tiempoInvulnerable, 0);
    EXPECT_EQ(audio(*b).playCount(), sonidos);

    engine::send(b->gameObject(), msg::Empujar, b->transform().position() - Vec3{1, 0, 0});
    step();
    const float dt = engine::Time::kPhysicsStep;
    EXPECT_NEAR(cuerpo(*b).velocity().x, b->FuerzaEmpuje * dt * dt / cuerpo(*b).mass, 0.1f);
}

// A warning in the very frame a blow begins still finds the boss standing: the dodge wins
// over the swing, and the blow's strike finds the boss dodging.
TEST_F(BossDodge, ADodgingBossLandsNoStrike) {
    engine::GameObject& p = jugador({0, 0, 1.1f});
    b->EstadoIA.Vida = 24;  // no combat of its own
    b->FuerzaPaso = 0;
    runUntil(1.05);
    b->evadir = 20;
    world.rt.random.seed(semillaPara(0));
    b->combatir = true;
    llamar(*b, calls::Combatir);
    b->combatir = false;
    ASSERT_TRUE(anim(*b).isTriggerSet(anim::Golpe1));
    engine::send(b->gameObject(), msg::PreGolpe);
    frame();
    ASSERT_TRUE(anim(*b).isInState(anim::Esquivar));
    runUntil(now() + b->Tgolpe1);
    EXPECT_TRUE(recibido(p).empty());
}

}  // namespace
}  // namespace boss_test

namespace boss_test {
namespace {

// The chances are sliders from 0 to 20; a scene value outside is named once and used as it is.
TEST_F(BossTest, ChancesOutsideTheirSliderAreNamedOnce) {
    suelo();
    IA_Gefe01& b = jefe();
    b.evadir = 25;
    b.BuscarMejorAngulo = -1;
    frame(5);
    const std::string quien = "IA_Gefe01 on '" + b.gameObject().name + "': ";
    EXPECT_EQ(log.count(quien + "evadir 25 is outside 0 to 20"), 1);
    EXPECT_EQ(log.count(quien + "BuscarMejorAngulo -1 is outside 0 to 20"), 1);
    EXPECT_EQ(log.lines().size(), 2u);
    engine::send(b.gameObject(), msg::PreGolpe);
    EXPECT_TRUE(anim(b).isTriggerSet(anim::Esquivar));  // 25 dodges every time, as 20 does
}

}  // namespace
}  // namespace boss_test
