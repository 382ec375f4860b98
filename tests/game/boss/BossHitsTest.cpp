// Hits and knock-back taken, the invulnerability, death, the drop, the mission's "Fin" and the
// removal; and a boss short of parts.
#include "BossFixture.h"

#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"

namespace boss_test {
namespace {

// Fixture for a lone boss under blows. SetUp gives it a counter for "Fin" and runs the frame in
// which it is created; the helpers then send it hits and pushes by message and measure the
// outcome. Tests run the clock past the 1.5 s between death and drop, so what they need
// afterwards, the name and the count, lives in the fixture and not on the boss.
class BossHits : public BossTest {
protected:
    void SetUp() override {
        suelo();
        b = &jefe();
        nombre = b->gameObject().name;
        b->gameObject().addComponent<MisionStandIn>()->fines = &fines;
        frame();
    }
    // AC holds the hurt clip at 0 and the death clip at 1; this compares the clip the source
    // currently holds, whether or not it is still sounding.
    bool suena(std::size_t i) { return audio(*b).clip == b->AC.at(i); }
    // Handled within the call: health, timer, triggers and sound can be checked before another
    // frame runs.
    void golpe1(int d) { engine::send(b->gameObject(), msg::Dano1, d); }
    void golpe2(int d) { engine::send(b->gameObject(), msg::Dano2, d); }
    /// Knock-back from 1 m away on −x; the speed it gives over one physics step.
    float empujon(bool fuerte = false) {
        // Clears any earlier motion, so the speed read back comes from this push alone.
        cuerpo(*b).setVelocity({0, 0, 0});
        const Vec3 desde = b->transform().position() - Vec3{1, 0, 0};
        if (fuerte) engine::send(b->gameObject(), msg::Empujar2, desde);
        else engine::send(b->gameObject(), msg::Empujar, desde);
        step();
        return cuerpo(*b).velocity().x;
    }
    // Speed after one step for an offset of length 1, the distance empujon() uses. The step's own
    // duration accounts for one dt; the other scales the force. Empujar2 is expected to give twice
    // the push of Empujar, hence factor 2.
    float empujonEsperado(float factor = 1) const {
        const float dt = engine::Time::kPhysicsStep;
        return b->FuerzaEmpuje * factor * dt * dt / cuerpo(*b).mass;
    }

    IA_Gefe01* b = nullptr;
    int fines = 0;  // "Fin" messages heard on the boss's object
    std::string nombre;
};

// Health starts at 150 and goes 142, 134, 126. The second hit arrives while the flinch from the
// first is playing, and each hit plays the sound again.
TEST_F(BossHits, LightHitsLandInQuickSuccessionAlsoWhileFlinching) {
    golpe1(8);
    EXPECT_EQ(b->EstadoIA.Vida, 142);
    EXPECT_TRUE(anim(*b).isTriggerSet(anim::Dano1));
    EXPECT_TRUE(suena(0));
    frame();
    ASSERT_TRUE(anim(*b).isInState(anim::Dano1));
    golpe1(8);
    frame();
    golpe1(8);
    EXPECT_EQ(b->EstadoIA.Vida, 126);
    EXPECT_EQ(b->tiempoInvulnerable, 0);  // light hits grant none
    EXPECT_EQ(audio(*b).playCount(), 3);
}

TEST_F(BossHits, AStrongHitDuringInvulnerabilityLandsAndStartsItOver) {
    golpe2(15);
    EXPECT_EQ(b->EstadoIA.Vida, 135);
    EXPECT_EQ(b->tiempoInvulnerable, 3);
    // 3 s granted less 1.2 s leaves 1.8 s; the 0.02 tolerance covers one frame of 1/60 s.
    runUntil(now() + 1.2);  // "Dano2" has played out; about 1.8 s of invulnerability left
    ASSERT_FALSE(anim(*b).isInState(anim::Dano2));
    EXPECT_NEAR(b->tiempoInvulnerable, 1.8f, 0.02f);

    golpe1(8);
    EXPECT_EQ(b->EstadoIA.Vida, 135);  // light hits glance off
    EXPECT_NEAR(empujon(), 0, 0.05f);  // and so does knock-back
    golpe2(15);
    EXPECT_EQ(b->EstadoIA.Vida, 120);
    // The timer is set back to 3, not added to what was left.
    EXPECT_EQ(b->tiempoInvulnerable, 3);
}

TEST_F(BossHits, NoStrongHitOnAStrongHit) {
    golpe2(15);
    frame();
    ASSERT_TRUE(anim(*b).isInState(anim::Dano2));
    golpe2(15);
    EXPECT_EQ(b->EstadoIA.Vida, 135);
    // With the timer at zero, only the playing "Dano2" state can be what stops the push.
    b->tiempoInvulnerable = 0;
    EXPECT_NEAR(empujon(), 0, 0.05f);  // nor knock-back while it plays
}

TEST_F(BossHits, KnockBackPushesByTheUnnormalisedOffset) {
    EXPECT_NEAR(empujon(), empujonEsperado(), 0.1f);
    frame(60);
    EXPECT_NEAR(empujon(true), empujonEsperado(2), 0.1f);
}

// 10.5 - 10 leaves 0.5: above zero, so the hit itself does not kill, yet the per-frame check
// already counts it as dead.
TEST_F(BossHits, HealthLeftAtHalfAPointDiesOnTheNextFrame) {
    b->EstadoIA.Vida = 10.5f;
    golpe1(10);
    EXPECT_FLOAT_EQ(b->EstadoIA.Vida, 0.5f);
    EXPECT_FALSE(b->murio);
    EXPECT_FALSE(log.contains("Estoy muerto"));
    frame();
    EXPECT_TRUE(b->murio);
    EXPECT_EQ(log.count("Estoy muerto"), 1);
    EXPECT_TRUE(suena(1));
    frame();
    EXPECT_TRUE(anim(*b).isInState(anim::Muerto));
    EXPECT_EQ(log.count("Estoy muerto"), 2);  // every frame until it is gone
}

TEST_F(BossHits, AKillingBlowDiesAtOnceAndTheDeadFeelNoHits) {
    // Running invulnerability neither stops a strong hit nor survives the death, which clears it.
    b->tiempoInvulnerable = 1;
    golpe2(200);
    EXPECT_TRUE(b->murio);
    EXPECT_EQ(b->tiempoInvulnerable, 0);
    EXPECT_TRUE(anim(*b).isTriggerSet(anim::Muerto));
    EXPECT_EQ(audio(*b).playCount(), 2);  // hurt, then the death sound over it
    EXPECT_TRUE(suena(1));
    frame();
    golpe1(10);
    golpe2(10);
    // 150 - 200 = -50: health is not clamped at zero, and the two later hits leave it alone.
    EXPECT_EQ(b->EstadoIA.Vida, -50);
    EXPECT_EQ(audio(*b).playCount(), 2);
}

TEST_F(BossHits, TheFallenBossIsStillPushedAndDropsWhereItLies) {
    golpe1(500);
    ASSERT_TRUE(b->murio);
    // Taken before the push, whose physics step also advances the clock; the drop is timed from
    // the death.
    const double muerte = now();
    frame();
    EXPECT_NEAR(empujon(true), empujonEsperado(2), 0.1f);
    Vec3 dondeYace = b->transform().position();
    const Vec3 alCaer = dondeYace;
    while (now() < muerte + 1.5 - 1e-9) {
        // Read before each frame, so the last value is where the boss lay as the dropping frame
        // began, and the boss is not touched after that frame.
        dondeYace = b->transform().position();
        frame();
    }
    EXPECT_GT(dondeYace.x - alCaer.x, 0.05f);  // it slid
    engine::GameObject* bate = scene().find("Bate(Clone)");
    ASSERT_NE(bate, nullptr);
    EXPECT_LT(glm::distance(bate->transform().position(), dondeYace), 0.05f);
    EXPECT_EQ(fines, 1);
    frame();
    EXPECT_EQ(scene().find(nombre), nullptr);
    EXPECT_FALSE(log.contains("no Items to drop"));
}

TEST_F(BossHits, WithNoItemsNothingDropsAndTheRestOfTheDeathGoesOn) {
    b->Items.clear();
    golpe1(500);
    // Stops just short of the 1.5 s delay; the next 0.1 s crosses it.
    runUntil(now() + 1.45);
    EXPECT_EQ(fines, 0);
    runUntil(now() + 0.1);
    EXPECT_EQ(fines, 1);
    EXPECT_EQ(log.count("IA_Gefe01 on '" + nombre + "': no Items to drop"), 1);
    EXPECT_EQ(scene().findWithTag(game::tags::Arma), nullptr);
    frame();
    EXPECT_EQ(scene().find(nombre), nullptr);
}

TEST_F(BossHits, KilledWhileWalkingItStopsAtOnce) {
    jugador({0, 0, 8});
    runUntil(1.5);
    ASSERT_TRUE(b->Ir);
    ASSERT_GT(b->transform().position().z, 0.5f);
    golpe1(500);
    const float z = b->transform().position().z;
    // Half a second, well inside the 1.5 s before removal, so the boss can still be read.
    frame(30);
    EXPECT_NEAR(b->transform().position().z, z, 0.01f);
    EXPECT_TRUE(anim(*b).isInState(anim::Muerto));
}

TEST_F(BossHits, TheMarkerLeavesWithTheBoss) {
    engine::GameObject& p = jugador({0, 0, 5});
    runUntil(1.1);
    ASSERT_EQ(b->Target->parent(), &p.transform());  // handed to the player
    // Kept only to compare addresses below; it must not be dereferenced once the boss is gone.
    engine::GameObject* marker = &b->Target->gameObject();
    golpe1(500);
    runUntil(now() + 1.6);
    EXPECT_TRUE(p.transform().children().empty());
    for (const auto& o : scene().objects()) EXPECT_NE(o.get(), marker);
}

// ---- a boss short of parts -------------------------------------------------------------

struct Pieza {
    const char* name;
    const char* quitar;  // a component type of the root, or a field of IA_Gefe01
    const char* falta;   // what the log line names
};

// Each case removes one piece from a copy of the template, then takes the boss through engaging,
// being hit and dying.
class BossMissingPart : public BossTest, public ::testing::WithParamInterface<Pieza> {};

// Returns a reference into the JSON, so edits through it change the template; an absent type
// throws and fails the test.
nlohmann::json& componente(nlohmann::json& objeto, std::string_view tipo) {
    for (auto& c : objeto["components"])
        if (c["type"] == tipo) return c;
    throw std::runtime_error("no component " + std::string(tipo));
}

TEST_P(BossMissingPart, LogsOneLineAndFightsOnWithout) {
    suelo();
    engine::GameObject& p = jugador({0, 0, 5});
    // A copy, so that the edits stay out of the template the world holds.
    engine::Template t = *world.templ("templates/Gefe01.json");
    nlohmann::json& root = t.root;
    const std::string quitar = GetParam().quitar;
    auto& comps = root["components"];
    bool quitado = false;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if ((*it)["type"] == quitar) {
            comps.erase(it);
            quitado = true;
            // Erasing invalidates the iterator, so the loop must end here.
            break;
        }
    if (quitar == "Animator") root["children"][0]["components"][0].erase("animator");  // the figure's too
    // No component of that type on the root, so the name is taken as a field of IA_Gefe01. AC is
    // shortened to one clip instead of erased, to cover a list that is present but too short.
    if (!quitado) {
        nlohmann::json& ia = componente(root, "IA_Gefe01");
        if (quitar == "AC") ia["AC"] = nlohmann::json::array({"sounds/hurt.wav"});
        else ia.erase(quitar);
    }
    IA_Gefe01& jefe = *engine::instantiate(scene(), t, {0, 0, 0}, engine::eulerDegrees(0, 0, 0)).getComponent<IA_Gefe01>();
    const std::string linea = "IA_Gefe01 on '" + jefe.gameObject().name + "': missing " + GetParam().falta;
    frame();
    EXPECT_EQ(log.count("IA_Gefe01 on"), 1);
    EXPECT_EQ(log.count(linea), 1) << (log.lines().empty() ? "" : log.lines().front());

    // It still engages, takes hits and knock-back, and dies.
    runUntil(4);
    engine::send(jefe.gameObject(), msg::Empujar, Vec3{0, 0, 6});
    jefe.tiempoInvulnerable = 0;  // its own blows may have added a little
    // Read here rather than assumed to be 150, since the boss has been active for 4 s.
    const float vida = jefe.EstadoIA.Vida;
    engine::send(jefe.gameObject(), msg::Dano1, 10);
    EXPECT_EQ(jefe.EstadoIA.Vida, vida - 10);
    // Nothing is checked about the blow itself; the boss only has to get through it with the piece
    // gone.
    engine::send(jefe.gameObject(), msg::PreGolpe);
    engine::send(jefe.gameObject(), msg::Dano2, 500);
    EXPECT_TRUE(jefe.murio);
    const std::string nombre = jefe.gameObject().name;
    runUntil(now() + 1.6);
    EXPECT_EQ(scene().find(nombre), nullptr);
    // Still one line after a whole life: the gap is reported at creation and not repeated on each
    // use.
    EXPECT_EQ(log.count("IA_Gefe01 on"), 1);
    (void)p;
}

// The first three cases remove root components, the rest fields of IA_Gefe01. The first string
// becomes the test's suffix, so it must be unique and a valid identifier part.
INSTANTIATE_TEST_SUITE_P(Parts, BossMissingPart, ::testing::Values(Pieza{"audioSource", "AudioSource", "an audio source"}, Pieza{"rigidBody", "RigidBody", "a rigid body"}, Pieza{"animator", "Animator", "an animation controller"}, Pieza{"oneClip", "AC", "AC with a hurt and a death clip"}, Pieza{"eyes", "Ojos", "Ojos"}, Pieza{"body", "Yo", "Yo"}, Pieza{"model", "Actor", "Actor"}, Pieza{"marker", "Target", "Target"}, Pieza{"aim", "Mira", "Mira"}, Pieza{"aimAtPlayer", "Mira2", "Mira2"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the cases above: both shipped templates use IA_Gefe01, so one search of the
// log covers the two bosses.
TEST_F(BossTest, ATemplateWithEverythingLogsNothing) {
    suelo();
    jefe();
    jefe({5, 0, 0}, 0, "templates/Gefe02.json");
    frame();
    EXPECT_FALSE(log.contains("IA_Gefe01"));
}

}  // namespace
}  // namespace boss_test
