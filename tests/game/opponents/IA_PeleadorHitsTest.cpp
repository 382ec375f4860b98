// Hits taken, knock-back, death, the drop, the mission report and removal.
#include "PeleadorFixture.h"

namespace opponents_test {
namespace {

class PeleadorHits : public PeleadorTest {
protected:
    void SetUp() override {
        suelo();
        p = &peleador({0, 0, 0});
        p->RangoBusqueda = 0;
        p->Speed = 0;
        frame(30);  // created and standing
    }
    bool suena(std::size_t i) { return audio(*p).clip == p->AC.at(i); }

    IA_Peleador* p = nullptr;
};

TEST_F(PeleadorHits, TwoLightHitsOfSixtyKill) {
    ASSERT_EQ(p->Vida, 100);
    engine::send(p->gameObject(), msg::Dano1, 60);
    EXPECT_EQ(p->Vida, 40);
    EXPECT_TRUE(anim(*p).isTriggerSet(anim::Dano1));
    EXPECT_EQ(audio(*p).playCount(), 1);
    EXPECT_TRUE(suena(0));  // the hurt clip
    frame();
    ASSERT_TRUE(anim(*p).isInState(anim::Dano1));

    engine::send(p->gameObject(), msg::Dano1, 60);  // accepted while "Dano1" plays
    EXPECT_EQ(p->Vida, -20);
    EXPECT_TRUE(p->murio);
    EXPECT_FALSE(anim(*p).isTriggerSet(anim::Dano1));
    EXPECT_TRUE(anim(*p).isTriggerSet(anim::Muerto));
    EXPECT_EQ(audio(*p).playCount(), 3);  // hurt, then the death sound over it
    EXPECT_TRUE(suena(1));                // the death clip
    frame();
    EXPECT_TRUE(anim(*p).isInState(anim::Muetro));

    engine::send(p->gameObject(), msg::Dano1, 60);  // the dead feel nothing
    engine::send(p->gameObject(), msg::Dano2, 60);
    EXPECT_EQ(p->Vida, -20);
    EXPECT_EQ(audio(*p).playCount(), 3);
}

TEST_F(PeleadorHits, LightHitResetsTheSeriesButGrantsNoInvulnerability) {
    p->hit = 2;
    p->tiempoCombo = 1.5f;
    engine::send(p->gameObject(), msg::Dano1, 10);
    EXPECT_EQ(p->hit, -1);
    EXPECT_EQ(p->tiempoCombo, 0);
    EXPECT_EQ(p->TimeInvulnerable, 0);
}

struct Remate {
    const char* name;
    bool fuerte;  // "Dano2", else "Dano1"
};

class PeleadorKillingHit : public PeleadorHits, public ::testing::WithParamInterface<Remate> {};

// A killing hit of either kind only starts the death: no flinch, no invulnerability, the
// counter left as it was; the hurt sound is cut off by the death sound.
TEST_P(PeleadorKillingHit, StartsTheDeathAndNothingElse) {
    p->hit = 1;
    p->tiempoCombo = 1.5f;
    if (GetParam().fuerte)
        engine::send(p->gameObject(), msg::Dano2, 100);
    else
        engine::send(p->gameObject(), msg::Dano1, 100);
    EXPECT_TRUE(p->murio);
    EXPECT_EQ(p->Vida, 0);
    EXPECT_TRUE(anim(*p).isTriggerSet(anim::Muerto));
    EXPECT_FALSE(anim(*p).isTriggerSet(anim::Dano1));
    EXPECT_FALSE(anim(*p).isTriggerSet(anim::Dano2));
    EXPECT_EQ(p->TimeInvulnerable, 0);
    EXPECT_EQ(p->tiempoCombo, 0);
    EXPECT_EQ(p->hit, 1);
    EXPECT_EQ(audio(*p).playCount(), 2);
    EXPECT_TRUE(suena(1));
    frame();
    EXPECT_TRUE(anim(*p).isInState(anim::Muetro));
}

INSTANTIATE_TEST_SUITE_P(Kind, PeleadorKillingHit, ::testing::Values(Remate{"light", false}, Remate{"heavy", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Tras {
    const char* name;
    double espera;  // seconds between the heavy hit and the light one
    bool aceptado;
};

class PeleadorAfterHeavy : public PeleadorHits, public ::testing::WithParamInterface<Tras> {};

TEST_P(PeleadorAfterHeavy, LightHitSoonAfterAHeavyOneIsIgnored) {
    engine::send(p->gameObject(), msg::Dano2, 10);
    EXPECT_EQ(p->Vida, 90);
    EXPECT_EQ(p->TimeInvulnerable, 1);
    EXPECT_TRUE(anim(*p).isTriggerSet(anim::Dano2));
    const double golpe = now();
    while (now() < golpe + GetParam().espera - 1e-6) frame();
    const int sonidos = audio(*p).playCount();

    engine::send(p->gameObject(), msg::Dano1, 10);
    EXPECT_EQ(p->Vida, GetParam().aceptado ? 80 : 90);
    EXPECT_EQ(audio(*p).playCount(), sonidos + (GetParam().aceptado ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Invulnerable, PeleadorAfterHeavy, ::testing::Values(Tras{"sameFrame", 0, false}, Tras{"halfASecond", 0.5, false}, Tras{"justUnderOneSecond", 0.95, false}, Tras{"afterOneSecond", 1.1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeleadorHits, HeavyHitDuringDano2IsIgnored) {
    engine::send(p->gameObject(), msg::Dano2, 10);
    frame();
    ASSERT_TRUE(anim(*p).isInState(anim::Dano2));
    p->TimeInvulnerable = 0;
    engine::send(p->gameObject(), msg::Dano2, 10);
    engine::send(p->gameObject(), msg::Dano1, 10);
    EXPECT_EQ(p->Vida, 90);
}

struct Empuje {
    const char* name;
    enum {
        Fresco,
        Invulnerable,
        EnDano2,
        Muerto
    } estado;
    bool fuerte;  // "Empujar2"
    bool empujado;
};

class PeleadorKnockBack : public PeleadorHits, public ::testing::WithParamInterface<Empuje> {};

// An attacker 1 m away on −x pushes with ForceEmpuje × step (× 2 for the heavy one): over one
// 0.02 s step the body gains that force × step ÷ mass, less a little ground friction.
TEST_P(PeleadorKnockBack, PushedAwayUnlessInDano2OrInvulnerable) {
    const Empuje& c = GetParam();
    switch (c.estado) {
    case Empuje::Fresco: break;
    case Empuje::Invulnerable: p->TimeInvulnerable = 0.5f; break;
    case Empuje::EnDano2:
        engine::send(p->gameObject(), msg::Dano2, 1);
        frame();
        p->TimeInvulnerable = 0;
        break;
    case Empuje::Muerto:
        engine::send(p->gameObject(), msg::Dano1, 1000);
        frame();
        ASSERT_TRUE(anim(*p).isInState(anim::Muetro));
        break;
    }
    const Vec3 from = p->transform().position() - Vec3{1, 0, 0};
    if (c.fuerte)
        engine::send(p->gameObject(), msg::Empujar2, from);
    else
        engine::send(p->gameObject(), msg::Empujar, from);
    step();

    const float dt = engine::Time::kPhysicsStep;
    const float expected = c.empujado ? p->ForceEmpuje * (c.fuerte ? 2 : 1) * dt * dt / cuerpo(*p).mass : 0;
    EXPECT_NEAR(cuerpo(*p).velocity().x, expected, 0.1f + 0.03f * expected);
    EXPECT_NEAR(cuerpo(*p).velocity().z, 0, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(States, PeleadorKnockBack, ::testing::Values(Empuje{"fresh", Empuje::Fresco, false, true}, Empuje{"freshHeavy", Empuje::Fresco, true, true}, Empuje{"invulnerable", Empuje::Invulnerable, false, false}, Empuje{"invulnerableHeavy", Empuje::Invulnerable, true, false}, Empuje{"duringDano2", Empuje::EnDano2, false, false}, Empuje{"duringDano2Heavy", Empuje::EnDano2, true, false}, Empuje{"dead", Empuje::Muerto, false, true}, Empuje{"deadHeavy", Empuje::Muerto, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The player's heavy combo sends "Empujar2" before "Dano2": the push lands, the next is ignored.
TEST_F(PeleadorHits, HeavyKnockBackLandsBeforeTheInvulnerabilityItsHitStarts) {
    const Vec3 from = p->transform().position() - Vec3{1, 0, 0};
    engine::send(p->gameObject(), msg::Empujar2, from);
    engine::send(p->gameObject(), msg::Dano2, 10);
    step();
    const float v = cuerpo(*p).velocity().x;
    EXPECT_GT(v, 1);
    engine::send(p->gameObject(), msg::Empujar2, p->transform().position() + Vec3{1, 0, 0});
    step();
    EXPECT_GT(cuerpo(*p).velocity().x, 0.5f * v);
}

// A fighter with one entry in Items always drops that one.
TEST_F(PeleadorHits, DeathDropsTheItemReportsAndGoes) {
    p->Items.resize(1);  // the pipe
    const std::string nombre = p->gameObject().name;
    const std::string marcador = p->Target->gameObject().name;  // read now: the object goes
    engine::send(p->gameObject(), msg::Dano1, 1000);
    const double murio = now();
    EXPECT_EQ(p->TimeInvulnerable, 0);
    EXPECT_EQ(p->tiempoCombo, 0);

    Vec3 ultimo{};
    while (now() < murio + 1.5 - 1e-6) {
        ASSERT_EQ(scene().find("Tubo(Clone)"), nullptr) << now() - murio;
        ASSERT_EQ(informes->reportes, 0);
        ultimo = p->transform().position();
        frame();
    }
    engine::GameObject* tubo = scene().find("Tubo(Clone)");
    ASSERT_NE(tubo, nullptr);
    EXPECT_NEAR(glm::length(tubo->transform().position() - ultimo), 0, 0.01f);
    EXPECT_EQ(informes->reportes, 1) << "its relay reported the death to the level";
    EXPECT_EQ(scene().find(nombre), nullptr);
    EXPECT_EQ(scene().find(marcador), nullptr);  // its marker went with it
    EXPECT_EQ(scene().findWithTag(game::tags::Fighter), nullptr);
}

// However the body goes, its marker goes with it.
TEST_F(PeleadorHits, MarkerGoesWhenTheBodyIsRemovedFromOutside) {
    engine::GameObject* marcador = &p->Target->gameObject();
    ASSERT_EQ(p->Target->parent(), nullptr);
    const std::string nombre = marcador->name;
    scene().destroy(p->gameObject());
    frame();
    EXPECT_EQ(scene().find(nombre), nullptr);
}

// The two timed sequences start by name as well as from the fighter's own code.
TEST_F(PeleadorHits, SwingAndDeathFinishStartByName) {
    p->hit = 1;
    engine::sendByName(p->gameObject(), game::calls::golpe);
    EXPECT_EQ(p->hit, 2);
    EXPECT_TRUE(anim(*p).isTriggerSet(anim::Golpe3));
    EXPECT_LE(p->tiempoCombo, 2);

    p->Items.resize(1);
    engine::sendByName(p->gameObject(), game::calls::MuerteFinal);
    frame(95);
    EXPECT_NE(scene().find("Tubo(Clone)"), nullptr);
    EXPECT_EQ(informes->reportes, 1);
    EXPECT_EQ(scene().findWithTag(game::tags::Fighter), nullptr);
}

// The drop is drawn from every entry: over enough deaths the pipe, the bat and each pickup
// turn up, and every death drops exactly one of them.
TEST_F(PeleadorHits, DropIsOneOfItsItems) {
    const std::vector<std::string> clones{"Tubo(Clone)", "Bate(Clone)", "PickupVida(Clone)", "PickupPoder(Clone)",
                                          "PickupDinero(Clone)"};
    ASSERT_EQ(p->Items.size(), 6u);
    std::vector<int> vistos(clones.size(), 0);
    constexpr int kMuertes = 40;
    for (int i = 0; i < kMuertes; ++i) {
        IA_Peleador& otro = peleador({2.0f * static_cast<float>(i % 8), 0, 6});
        frame();
        engine::send(otro.gameObject(), msg::Dano1, 1000);
        frame(95);
        for (const auto& o : scene().objects())
            for (std::size_t k = 0; k < clones.size(); ++k)
                if (o->name == clones[k] && !o->destroyed()) {
                    ++vistos[k];
                    scene().destroy(*o);
                }
        frame();
    }
    int total = 0;
    for (std::size_t k = 0; k < clones.size(); ++k) {
        EXPECT_GT(vistos[k], 0) << clones[k];
        total += vistos[k];
    }
    EXPECT_EQ(total, kMuertes);
}

// A scene that gives no drop and no death clip is quietly short of them.
TEST_F(PeleadorHits, NoItemsAndNoDeathClipMeanNoDropAndSilence) {
    p->Items.clear();
    p->AC.resize(1);
    engine::send(p->gameObject(), msg::Dano1, 1000);
    EXPECT_EQ(audio(*p).playCount(), 1);  // only the hurt sound
    frame(100);
    EXPECT_EQ(scene().findWithTag(game::tags::Arma), nullptr);
    EXPECT_EQ(scene().findWithTag(game::tags::Fighter), nullptr);
}

TEST_F(PeleadorHits, PreGolpeFindsNoReceiver) {
    engine::send(p->gameObject(), msg::PreGolpe);
    EXPECT_TRUE(log.contains("SendMessage PreGolpe has no receiver"));
}

TEST_F(PeleadorHits, DeadFighterOnlyLooks) {
    engine::GameObject& j = jugador({0, 0, 2});
    frame(5);
    ASSERT_TRUE(p->EnemigoFijado);
    engine::send(p->gameObject(), msg::Dano1, 1000);
    const float reloj = p->tiempoCombo;
    scene().destroy(j);
    frame(10);
    EXPECT_FALSE(p->EnemigoFijado);    // the lock check still runs
    EXPECT_EQ(p->tiempoCombo, reloj);  // the clocks do not
}

}  // namespace
}  // namespace opponents_test
