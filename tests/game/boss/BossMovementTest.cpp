// Turning and walking: the body follows the marker, the model the player, a little faster;
// neither turns before the player is known nor while a blow or a flinch plays, and walking
// pauses for those states and goes on after them.
#include "BossFixture.h"

namespace boss_test {
namespace {

class BossMovement : public BossTest {
protected:
    void SetUp() override {
        suelo();
        p = &jugador({4, 0, 1});  // off to the boss's right
        b = &jefe();
        b->BuscarMejorAngulo = 0;
    }
    float yawYo() const { return yawOf(b->Yo->rotation()); }
    float yawActor() const { return yawOf(b->Actor->rotation()); }
    /// Yaw from the boss toward the player.
    float haciaJugador() const {
        const Vec3 d = p->transform().position() - b->transform().position();
        return glm::degrees(std::atan2(d.x, d.z));
    }

    engine::GameObject* p = nullptr;
    IA_Gefe01* b = nullptr;
};

TEST_F(BossMovement, NoTurningBeforeThePlayerIsKnown) {
    for (int i = 0; i < 58; ++i) {
        frame();
        ASSERT_EQ(yawYo(), 0) << "frame " << i;
        ASSERT_EQ(yawActor(), 0) << "frame " << i;
    }
    runUntil(1.3);
    EXPECT_GT(yawYo(), 5);
    EXPECT_GT(yawActor(), yawYo());
}

TEST_F(BossMovement, TheModelTurnsFasterThanTheBody) {
    runUntil(kDecision);
    const float objetivo = haciaJugador();
    frame();
    // One frame: the body takes 8 % of the turn, the model 8 % + 15 % of what is left of it.
    const float yo = yawYo();
    EXPECT_NEAR(yo, objetivo * b->movilidad.SuabidadRotacion, 1.0f);
    EXPECT_GT(yawActor(), yo);
    for (int i = 0; i < 20; ++i) {
        frame();
        EXPECT_LT(std::abs(haciaJugador() - yawActor()), std::abs(haciaJugador() - yawYo()));
    }
}

TEST_F(BossMovement, TheBodyFacesTheMarkerAndTheModelThePlayer) {
    b->movilidad.VelocidadMovimiento = 0;  // turning on the spot
    runUntil(1.1);
    b->Target->setParent(nullptr);
    b->Target->setPosition({-4, 0, 1});  // a marker on the other side
    b->Ir = false;
    frame(120);
    const Vec3 d = b->Target->position() - b->transform().position();
    EXPECT_NEAR(yawYo(), glm::degrees(std::atan2(d.x, d.z)), 3);
    EXPECT_NEAR(yawActor(), haciaJugador(), 3);
}

struct Estado {
    const char* name;
    std::string_view estado;
};

class BossFrozenStates : public BossMovement, public ::testing::WithParamInterface<Estado> {};

TEST_P(BossFrozenStates, NeitherTurnsNorWalksWhileItPlaysThenWalksOn) {
    runUntil(1.2);  // walking toward the player and turning
    ASSERT_TRUE(b->Ir);
    anim(*b).setTrigger(GetParam().estado);
    frame();
    ASSERT_TRUE(anim(*b).isInState(GetParam().estado));
    const float yo = yawYo(), actor = yawActor();
    const Vec3 aqui = b->transform().position();
    frame(15);
    ASSERT_TRUE(anim(*b).isInState(GetParam().estado));
    EXPECT_NEAR(yawYo(), yo, 0.05f);  // the body's read-back from physics may wobble in the last digits
    EXPECT_NEAR(yawActor(), actor, 0.05f);
    EXPECT_NEAR(b->transform().position().x, aqui.x, 1e-3);
    EXPECT_NEAR(b->transform().position().z, aqui.z, 1e-3);
    EXPECT_TRUE(b->Ir);
    EXPECT_TRUE(anim(*b).getBool(anim::Caminar));  // keeps its value

    while (anim(*b).isInState(GetParam().estado)) frame();
    frame(10);
    EXPECT_TRUE(anim(*b).isInState(anim::Caminar));
    EXPECT_GT(glm::distance(b->transform().position(), aqui), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(States, BossFrozenStates, ::testing::Values(Estado{"Dano1", anim::Dano1}, Estado{"Dano2", anim::Dano2}, Estado{"Golpe1", anim::Golpe1}, Estado{"Golpe2", anim::Golpe2}, Estado{"Golpe3", anim::Golpe3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Walking is a move along the body's own forward axis, so it curves in as the body turns.
TEST_F(BossMovement, WalksAlongItsFacingUntilWithinCloseRange) {
    runUntil(kDecision);
    ASSERT_TRUE(b->Ir);
    Vec3 antes = b->transform().position();
    for (int i = 0; i < 30; ++i) {
        frame();
        const Vec3 ahora = b->transform().position();
        const Vec3 paso = ahora - antes;
        EXPECT_NEAR(glm::length(Vec3{paso.x, 0, paso.z}), b->movilidad.VelocidadMovimiento * kFrame, 2e-3);
        antes = ahora;
    }
    runUntil(5);
    EXPECT_FALSE(b->Ir);
    EXPECT_LT(distancia(b->transform(), p->transform()), b->RangoCerca);
}

}  // namespace
}  // namespace boss_test
