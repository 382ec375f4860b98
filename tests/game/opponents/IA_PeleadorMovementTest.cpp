// Wandering, walking, turning and the detector's lock.
#include "PeleadorFixture.h"

#include "game/opponents/DetectorEnemigos.h"
#include "game/opponents/IA_PeleadorV02.h"

namespace opponents_test {
namespace {

struct Square {
    const char* name;
    Vec3 offset;  // marker relative to the fighter
    bool walks;
};

class PeleadorSquare : public PeleadorTest, public ::testing::WithParamInterface<Square> {};

TEST_P(PeleadorSquare, WalksOnlyOutsideTheSquareOfHalfWidth075) {
    IA_Peleador& p = caminante(2);
    p.Target->setPosition(GetParam().offset);
    frame();

    const Vec3 at = p.transform().position();
    EXPECT_EQ(anim(p).getBool(anim::Caminar), GetParam().walks);
    if (GetParam().walks)
        EXPECT_NEAR(glm::length(at), 2 * kFrame, 1e-4);
    else
        EXPECT_EQ(at, Vec3(0, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Marker, PeleadorSquare, ::testing::Values(Square{"xExactlyAtTheEdge", {0.75f, 0, 0.5f}, false}, Square{"zExactlyAtTheEdge", {-0.3f, 0, -0.75f}, false}, Square{"corner", {0.75f, 0, -0.75f}, false}, Square{"justPastX", {0.7501f, 0, 0}, true}, Square{"justPastMinusZ", {0, 0, -0.7501f}, true}, Square{"tenAboveIsReached", {0.5f, 10, 0.5f}, false}, Square{"farBehind", {0, 0, -5}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PeleadorTest, TiltsTowardAMarkerAboveIt) {
    IA_Peleador& p = caminante();
    p.Target->setPosition({0, 10, 0.5f});
    frame(20);
    EXPECT_GT(p.transform().forward().y, 0.1f);
    EXPECT_FALSE(anim(p).getBool(anim::Caminar));
}

// The facing takes 5 % of the way to the guide each frame, whatever the frame time.
TEST_F(PeleadorTest, TurnsFivePercentPerFrame) {
    IA_Peleador& p = caminante();
    p.Target->setPosition({10, 0, 0});
    const engine::Quat goal = engine::eulerDegrees(0, 90, 0);
    engine::Quat expected = p.transform().rotation();
    for (float dt : {kFrame, kFrame, 0.1f, 0.005f}) {
        world.rt.run(1, dt);
        expected = engine::nlerp(expected, goal, 0.05f);
        EXPECT_NEAR(std::abs(glm::dot(p.transform().rotation(), expected)), 1.0f, 1e-6f) << dt;
    }
}

// With a guide that faces the marker and a body that only catches up, the fighter curves.
TEST_F(PeleadorTest, WalksInACurveTowardAMarkerAtItsSide) {
    IA_Peleador& p = caminante(2);
    p.Target->setPosition({4, 0, 0});
    frame(30);
    const Vec3 at = p.transform().position();
    EXPECT_GT(at.z, 0.3f);  // it set off straight ahead before its facing came round
    EXPECT_GT(at.x, 0.05f);
}

TEST_F(PeleadorTest, MarkerFollowsThePlayerInsideTheDetectorAndStaysWhereItLastSawIt) {
    suelo();
    engine::GameObject& j = jugador({2, 0, 0});
    IA_Peleador& p = peleador({0, 0, 0});
    p.Speed = 0;
    step(3);
    EXPECT_TRUE(p.EnemigoFijado);
    EXPECT_EQ(p.ElEnemigo.get(), &j.transform());
    EXPECT_EQ(p.Target->position(), Vec3(2, 0, 0));

    j.transform().setPosition({1, 0, 2.5f});
    step(1);
    EXPECT_EQ(p.Target->position(), Vec3(1, 0, 2.5f));

    j.transform().setPosition({30, 0, 0});  // out of the 4 m volume
    step(2);
    EXPECT_FALSE(p.EnemigoFijado);
    EXPECT_EQ(p.ElEnemigo.get(), nullptr);
    EXPECT_EQ(p.Target->position(), Vec3(1, 0, 2.5f));
}

// The marker stays at the last sighting; the fighter walks there, stops, and sets off again
// only at the next wander point, at most 5 s later.
TEST_F(PeleadorTest, AfterLosingThePlayerWalksToTheLastSightingThenWanders) {
    suelo();
    engine::GameObject& j = jugador({0, 0, 3});
    IA_Peleador& p = peleador({0, 0, 0});
    p.RangoBusqueda = 0;
    frame(6);
    j.transform().setPosition({40, 0, 3});
    frame(150);  // 2.5 s: there and standing
    EXPECT_FALSE(p.EnemigoFijado);
    EXPECT_EQ(p.Target->position(), Vec3(0, 0, 3));
    EXPECT_FALSE(anim(p).getBool(anim::Caminar));
    const Vec3 there = p.transform().position();
    EXPECT_LE(std::abs(there.z - 3), 0.75f);

    frame(160);  // past 5 s: the wander point is home again, and it sets off
    EXPECT_NEAR(p.Target->position().z, 0, 0.05f);
    EXPECT_TRUE(anim(p).getBool(anim::Caminar));
    frame(300);
    EXPECT_LE(std::abs(p.transform().position().z), 0.75f);
    EXPECT_FALSE(anim(p).getBool(anim::Caminar));
}

// Any collider leaving the volume clears the lock; the player, still inside, locks it again at
// the next physics step.
TEST_F(PeleadorTest, AForeignColliderLeavingClearsTheLockUntilTheNextStep) {
    suelo();
    engine::GameObject& j = jugador({0, 0, 2});
    engine::GameObject& caja = scene().createObject("Caja");
    caja.transform().setPosition({-2, 0.5f, 0});
    caja.addComponent<engine::RigidBody>()->setKinematic(true);
    caja.addComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    IA_Peleador& p = peleador({0, 0, 0});
    p.Speed = 0;
    step(3);
    ASSERT_TRUE(p.EnemigoFijado);

    caja.transform().setPosition({-30, 0.5f, 0});
    step(1);
    EXPECT_FALSE(p.EnemigoFijado);
    EXPECT_EQ(p.ElEnemigo.get(), nullptr);
    step(1);
    EXPECT_TRUE(p.EnemigoFijado);
    EXPECT_EQ(p.ElEnemigo.get(), &j.transform());
}

TEST_F(PeleadorTest, OnlyThePlayerIsLocked) {
    suelo();
    IA_Peleador& p = peleador({0, 0, 0});
    IA_Peleador& otro = peleador({1.5f, 0, 0}, 0, "templates/Peleador01.json");
    p.Speed = otro.Speed = 0;
    step(10);
    EXPECT_FALSE(p.EnemigoFijado);
    EXPECT_FALSE(otro.EnemigoFijado);
}

TEST_F(PeleadorTest, LockIsLostWhenThePlayerIsDestroyed) {
    suelo();
    engine::GameObject& j = jugador({0, 0, 2});
    IA_Peleador& p = peleador({0, 0, 0});
    p.Speed = 0;
    step(3);
    ASSERT_TRUE(p.EnemigoFijado);
    scene().destroy(j);
    step(1);
    EXPECT_FALSE(p.EnemigoFijado);
    EXPECT_EQ(p.ElEnemigo.get(), nullptr);
}

// Every wander point is the creation point raised by the fighter's local height at the call:
// the first call finds it still in the air where it was cloned.
TEST_F(PeleadorTest, ZeroSearchRangeWandersOnItsCreationPoint) {
    suelo();
    IA_Peleador& p = peleador({3, 1, -2});
    p.RangoBusqueda = 0;
    frame();
    EXPECT_EQ(p.PosInicial, Vec3(3, 1, -2));
    EXPECT_EQ(p.Target->position(), Vec3(3, 2, -2));

    while (now() < 5.01) frame();                     // the second call
    const float h = p.transform().localPosition().y;  // landed, and tilted up at the marker
    EXPECT_EQ(p.Target->position().x, 3);
    EXPECT_EQ(p.Target->position().z, -2);
    EXPECT_FLOAT_EQ(p.Target->position().y, 1 + h);
}

TEST_F(PeleadorTest, WanderPointsStayWithinTheSearchRange) {
    suelo();
    IA_Peleador& p = peleador({0, 0, 0});
    p.Speed = 0;
    float farthest = 0;
    for (int call = 0; call < 6; ++call) {
        frame(300);
        const Vec3 t = p.Target->position();
        EXPECT_LE(std::abs(t.x), p.RangoBusqueda);
        EXPECT_LE(std::abs(t.z), p.RangoBusqueda);
        farthest = std::max({farthest, std::abs(t.x), std::abs(t.z)});
    }
    EXPECT_GT(farthest, 0.5f);
}

// A new wander point in the creation frame, then on the first frame at or after each 5 s.
TEST_F(PeleadorTest, WanderPointComesAtCreationAndEveryFiveSeconds) {
    suelo();
    IA_Peleador& p = peleador({0, 0, 0});
    p.Speed = 0;
    p.Target->setPosition({50, 0, 50});  // where no wander point can fall
    std::vector<double> cuando;
    Vec3 antes = p.Target->position();
    while (now() < 16) {
        frame();
        if (p.Target->position() != antes) cuando.push_back(now());
        antes = p.Target->position();
    }
    ASSERT_EQ(cuando.size(), 4u);
    EXPECT_NEAR(cuando[0], kFrame, 1e-6);
    for (std::size_t i = 1; i < cuando.size(); ++i) {
        const double debido = kFrame + 5.0 * static_cast<double>(i);
        EXPECT_GE(cuando[i], debido - 1e-6) << i;
        EXPECT_LT(cuando[i], debido + kFrame) << i;
    }
}

// The marker sits in the template but must not ride along with the body.
TEST_F(PeleadorTest, MarkerDoesNotMoveWithTheBody) {
    suelo();
    IA_Peleador& p = peleador({0, 0, 0});
    p.RangoBusqueda = 0;
    frame();
    p.Target->setPosition({0, 0, 6});
    frame(60);
    EXPECT_GT(p.transform().position().z, 1);
    EXPECT_EQ(p.Target->position(), Vec3(0, 0, 6));
    EXPECT_EQ(p.Target->parent(), nullptr);
}

TEST_F(PeleadorTest, HurtFighterKeepsItsWalkBooleanButDoesNotMove) {
    IA_Peleador& p = caminante(2);
    p.Target->setPosition({0, 0, 8});
    frame(5);
    ASSERT_TRUE(anim(p).getBool(anim::Caminar));
    p.Dano1(1);
    frame();  // the flinch shows from here on
    const Vec3 at = p.transform().position();
    frame(20);
    EXPECT_TRUE(anim(p).isInState(anim::Dano1));
    EXPECT_TRUE(anim(p).getBool(anim::Caminar));
    EXPECT_EQ(p.transform().position(), at);
}

TEST_F(PeleadorTest, ModoLuchaPutsTheMarkerOnThePlayerFoundAtCreation) {
    engine::GameObject& j = jugador({5, 0, 7});
    IA_Peleador& p = peleador({0, 0, 0});
    p.Speed = 0;
    frame();
    ASSERT_EQ(p.Enemigos.size(), 1u);
    engine::sendByName(p.gameObject(), game::calls::ModoLucha);
    EXPECT_EQ(p.Target->position(), j.transform().position());
}

TEST_F(PeleadorTest, SaltarPushesTheBodyUp) {
    suelo();
    IA_Peleador& p = peleador({0, 0, 0});
    p.Speed = 0;
    frame(30);
    engine::sendByName(p.gameObject(), game::calls::Saltar);
    step(1);
    const float m = cuerpo(p).mass;
    EXPECT_NEAR(cuerpo(p).velocity().y, p.JumpSpeed * engine::Time::kPhysicsStep / m - 9.81f * 0.02f, 0.3f);
}

// A fighter built without its parts says so once and keeps running without them.
TEST_F(PeleadorTest, AFighterShortOfItsPartsSaysSoOnceAndGoesOn) {
    suelo();
    IA_Peleador& p = peleador({0, 0, 0});
    p.camera = nullptr;
    p.IA = nullptr;
    p.AC.resize(1);
    p.Items.clear();
    frame(120);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "IA_Peleador on '" + p.gameObject().name +
                               "': missing camera, IA, AC with a hurt and a death clip, Items with a drop"}));
    engine::send(p.gameObject(), msg::Dano1, 1000);
    frame(100);
    EXPECT_EQ(scene().findWithTag(game::tags::Fighter), nullptr);
}

TEST_F(PeleadorTest, ADetectorFeedingNoFighterSaysSoOnceAndGoesOn) {
    suelo();
    jugador({0, 0, 0});
    engine::GameObject& d = scene().createObject("Suelto");
    auto* s = d.addComponent<engine::SphereCollider>();
    s->setTrigger(true);
    s->radius = 3;
    d.addComponent<game::DetectorEnemigos>();
    step(3);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"DetectorEnemigos on 'Suelto': no Peleador to feed"}));
}

TEST_F(PeleadorTest, TheNextVersionDoesNothing) {
    engine::GameObject& o = scene().createObject("V02");
    EXPECT_NE(o.addComponent<game::IA_PeleadorV02>(), nullptr);
    frame(3);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace opponents_test
