// The level props: the compass, the gate, the exit, the breakable door, the fighter spawner
// and the follow camera rig, each in the smallest street that shows it.
#include "LevelWorld.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Label.h"
#include "game/levels/Brujula.h"
#include "game/levels/Camara.h"
#include "game/levels/Entrar.h"
#include "game/levels/ObjetoDestruible.h"
#include "game/levels/Porton.h"
#include "game/levels/SpawnPlayer.h"

#include <cmath>

namespace levels_test {
namespace {

// Builds small streets in code, drives them through whole frames and engine messages, and reads
// back fields, transforms, the log or the journal. Props holds one world and helpers for a tagged
// player, tagged enemies and a compass with its label. Salida extends it with an exit volume, a
// hidden panel and a body the tests move in and out by hand. Frames matter as much as messages
// here: searches, glides and delayed removal need them, while a message has done its work by the
// time send returns. The tests that loop over cases build a new world per case, so log counts and
// found targets do not carry over.
class Props : public ::testing::Test {
protected:
    LevelWorld w;

    engine::GameObject& jugador(Vec3 at) {
        engine::GameObject& p = w.objeto("Jugador", at);
        p.tag = std::string(game::tags::Player);
        return p;
    }
    engine::GameObject& enemigo(const std::string& name, Vec3 at) {
        engine::GameObject& e = w.objeto(name, at);
        // The tests give enemies different names and the compass still finds them, so this tag is
        // what makes an object a target.
        e.tag = std::string(game::tags::Fighter);
        return e;
    }
    game::Brujula& brujula() {
        engine::GameObject& o = w.objeto("Brujula");
        o.tag = std::string(game::tags::Brujula);
        auto* b = o.addComponent<game::Brujula>();
        // The label sits on an object of its own and has to be wired by hand, because the tests
        // read the compass's output from its text.
        b->DistanceText = w.objeto("Distancia").addComponent<engine::Label>();
        return *b;
    }
    static float giroZ(const game::Brujula& b) { return engine::toEulerDegrees(b.transform().rotation()).z; }
};

// ---- compass ---------------------------------------------------------------------------

struct CasoDistancia {
    // Distance along x between player and enemy, who share y and z, so it is also their full
    // distance.
    float lejos;
    const char* texto;
};

TEST_F(Props, CompassShowsOffWithinFourMetresAndTheDistanceBeyond) {
    // The label shows the distance less 4: 10.5 gives 6.5, and 4.0 itself still reads Off. The
    // long values pin the number format to seven significant digits, 1235.5678 becoming 1235.568,
    // and to an exponent for 20000000.
    for (const CasoDistancia c : {CasoDistancia{4.0f, "Off"}, {10.5f, "6.5"}, {3.0f, "Off"}, {4.25f, "0.25"}, {1239.5678f, "1235.568"}, {20000004.0f, "2E+07"}}) {
        LevelWorld mundo;
        engine::GameObject& p = mundo.objeto("Jugador", {1, 0, 1});
        p.tag = std::string(game::tags::Player);
        mundo.objeto("Enemigo", {1 + c.lejos, 0, 1}).tag = std::string(game::tags::Fighter);
        auto* b = mundo.objeto("Brujula").addComponent<game::Brujula>();
        b->DistanceText = mundo.objeto("Distancia").addComponent<engine::Label>();
        mundo.frame(35);  // past the half second that finds the player
        ASSERT_NE(b->Player.get(), nullptr);
        EXPECT_EQ(b->DistanceText->text, c.texto) << c.lejos;
    }
}

TEST_F(Props, CompassShowsNothingUntilItKnowsThePlayer) {
    jugador({0, 0, 0});
    enemigo("Enemigo", {0, 0, 9});
    game::Brujula& b = brujula();
    // Twenty frames end before the half second after which the player is found, while the search
    // for targets has already had its turn.
    w.frame(20);
    EXPECT_EQ(b.Player.get(), nullptr);
    EXPECT_NE(b.Target.get(), nullptr) << "the search already runs";
    EXPECT_EQ(b.DistanceText->text, "");
}

struct CasoAngulo {
    Vec3 objetivo;  ///< from the player at the origin
    // Measured on the ground from the -z axis, as atan2(-x, -z) would give it: a target at +x is
    // -90, one at -x is 90, one at -z is 0.
    float angulo;
    // Expected turn of the compass about z, the negative of angulo.
    float giro;
};

TEST_F(Props, CompassTurnsByTheBearingOnTheGround) {
    // The third target is 3 units up and still expects 0, so height must not enter the bearing.
    for (const CasoAngulo c : {CasoAngulo{{0, 0, 5}, 180, -180}, {{5, 0, 0}, -90, 90}, {{0, 3, -5}, 0, 0}, {{-5, 0, 0}, 90, -90}}) {
        LevelWorld mundo;
        mundo.objeto("Jugador").tag = std::string(game::tags::Player);
        mundo.objeto("Enemigo", c.objetivo).tag = std::string(game::tags::Fighter);
        // No DistanceText is wired here, so the compass also has to turn without a label.
        auto* b = mundo.objeto("Brujula").addComponent<game::Brujula>();
        mundo.frame(35);
        // Magnitudes are compared first because a target straight along +z may come out as 180 or
        // -180.
        EXPECT_NEAR(std::fabs(b->angulo), std::fabs(c.angulo), 1e-3f) << c.objetivo.x << "," << c.objetivo.z;
        if (std::fabs(c.angulo) < 179) {
            EXPECT_NEAR(b->angulo, c.angulo, 1e-3f);
        }
        // ±180 are the same turn.
        const float z = engine::toEulerDegrees(b->transform().rotation()).z;
        // Wraps the difference into -180 to 180 so that equal turns compare as 0. With z = 180 and
        // giro = -180: 360 + 540 = 900, the remainder by 360 is 180, and less 180 that is 0.
        // Adding 540 keeps the fmod argument positive for any two angles within ±180.
        EXPECT_NEAR(std::fmod(z - c.giro + 540.0f, 360.0f) - 180.0f, 0, 1e-2f) << c.objetivo.x << "," << c.objetivo.z;
    }
}

TEST_F(Props, CompassSearchesAgainWhenItsTargetDies) {
    jugador({0, 0, 0});
    engine::GameObject& uno = enemigo("Uno", {0, 0, 10});
    // Both enemies stand 10 units from the player, so distance cannot decide between them; the
    // order of the search does.
    enemigo("Dos", {10, 0, 0});
    game::Brujula& b = brujula();
    w.frame(31);
    EXPECT_EQ(b.Target.get(), &w.scene().find("Dos")->transform()) << "the last one the search found";
    w.scene().destroy(*w.scene().find("Dos"));
    w.frame();
    w.frame();
    EXPECT_EQ(b.Target.get(), &uno.transform());
    // Uno is 10 away, and 10 less 4 is 6: the label follows the new target without a message.
    EXPECT_EQ(b.DistanceText->text, "6");
    w.scene().destroy(uno);
    w.frame(2);
    EXPECT_EQ(b.Target.get(), nullptr) << "nothing left to point at";
}

TEST_F(Props, CompassAnswersBuscarObjetivosByName) {
    jugador({0, 0, 0});
    enemigo("Uno", {0, 0, 10});
    game::Brujula& b = brujula();
    w.frame(31);
    enemigo("Dos", {0, 0, 20});
    w.frame();
    EXPECT_EQ(b.Target.get(), &w.scene().find("Uno")->transform()) << "a target is kept until it goes";
    // Read straight after the send, with no frame between: the handler itself searches anew and,
    // as in the test above, keeps the last enemy found.
    engine::send(b.gameObject(), msg::BuscarObjetivos);
    EXPECT_EQ(b.Target.get(), &w.scene().find("Dos")->transform());
}

// ---- gate ------------------------------------------------------------------------------

TEST_F(Props, GateCoversATenthOfTheRemainingWayEachFrame) {
    auto* gate = w.objeto("Porton01").addComponent<game::Porton>();
    gate->PuntoA = &w.objeto("A", {0, 0, 0}).transform();
    gate->PuntoB = &w.objeto("B", {0, 0, 8}).transform();
    // The leaf starts away from both points, so finding it at A proves that the gate put it there.
    gate->MainTransform = &w.objeto("Hoja", {5, 5, 5}).transform();
    // Share of the remaining way covered in one frame, not a speed in units per second.
    gate->smooft = 0.1f;
    w.frame(3);
    EXPECT_EQ(gate->MainTransform->position(), Vec3(0, 0, 0)) << "closed at A from creation, still before Abrir";
    engine::send(gate->gameObject(), msg::Abrir);
    EXPECT_TRUE(w.log.contains("Recibido"));
    for (int n = 1; n <= 20; ++n) {
        w.frame();
        const float resto = 8 - gate->MainTransform->position().z;
        // With 0.1 covered per frame, 0.9 of the way remains: 8 becomes 7.2 after one frame, 6.48
        // after two, and 8 * 0.9^n after n. The leaf nears B without landing on it in these twenty
        // frames.
        EXPECT_NEAR(resto, 8 * std::pow(0.9f, static_cast<float>(n)), 1e-3f) << n;
    }
}

// ---- exit ------------------------------------------------------------------------------

/// Writes into the shared journal when its object is shown.
struct Testigo : engine::Component {
    void onEnable() override {
        // Without a journal, showing the object simply leaves no entry.
        if (Buzon::diario) Buzon::diario->push_back(gameObject().name + ":shown");
    }
};

// An exit with a player outside it. Tests open it with Abrir and move the player through entrar
// and salir, or set the position themselves when the load must be seen after a single step.
class Salida : public Props {
protected:
    game::Entrar* exit = nullptr;
    engine::GameObject* panel = nullptr;
    engine::RigidBody* cuerpo = nullptr;

    void SetUp() override {
        w.buzon(std::string(game::objects::Usuario));
        panel = &w.objeto("Cargando");
        panel->setActive(false);
        // Added while the panel is already hidden, so an entry in the journal can come just from
        // the exit showing it.
        panel->addComponent<Testigo>();
        engine::GameObject& e = w.objeto(std::string(game::objects::Entrada), {0, 0, 10});
        auto* volumen = e.addComponent<engine::SphereCollider>();
        volumen->radius = 1.5f;
        volumen->setTrigger(true);
        exit = e.addComponent<game::Entrar>();
        exit->Panel = panel;
        exit->SceneName = "Calle";
        engine::GameObject& p = jugador({0, 1, 0});
        cuerpo = p.addComponent<engine::RigidBody>();
        cuerpo->useGravity = false;
        // Kinematic and without gravity, the body stays where a test puts it, and entering the
        // volume depends on setPosition alone.
        cuerpo->setKinematic(true);
        p.addComponent<engine::CapsuleCollider>()->radius = 0.3f;
        w.frame();
    }
    void entrar() {
        // The body's origin ends 1 unit above the exit's object, inside the trigger's radius of
        // 1.5.
        cuerpo->transform().setPosition({0, 1, 10});
        // The volume notices the body in a physics step, so the move has no effect until frames
        // have run.
        w.frame(3);
    }
    void salir() {
        cuerpo->transform().setPosition({0, 1, 0});
        w.frame(3);
    }
};

TEST_F(Salida, ClosedExitDoesNothing) {
    entrar();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(w.diario.empty());
    EXPECT_EQ(w.scene().name(), "");
}

TEST_F(Salida, OpenExitShowsThePanelSavesAndLoadsInThatOrder) {
    const std::string antes = w.scene().name();
    engine::send(exit->gameObject(), msg::Abrir);
    cuerpo->transform().setPosition({0, 1, 10});
    w.rt.run(1, engine::Time::kPhysicsStep);  // the step that meets the volume; the load waits for the frame's end
    // The scene has changed by the end of that frame: what it did shows in the journal.
    EXPECT_EQ(w.diario, (std::vector<std::string>{"Cargando:shown", "Usuario:Save"}));
    // The objects behind exit, panel and cuerpo belonged to the scene that was replaced, so from
    // here on the test reads the journal and the scene's name and leaves those pointers alone.
    EXPECT_EQ(w.scene().name(), "Calle");
    EXPECT_NE(w.scene().name(), antes);
}

TEST_F(Salida, APlayerInsideWhenItOpensMustWalkInAgain) {
    entrar();
    // Entering is what triggers the exit, not being inside: the entry happened while it was closed
    // and is not made up for on opening.
    engine::send(exit->gameObject(), msg::Abrir);
    w.frame(3);
    EXPECT_TRUE(w.diario.empty());
    salir();
    entrar();
    EXPECT_EQ(w.diario, (std::vector<std::string>{"Cargando:shown", "Usuario:Save"}));
}

TEST_F(Salida, WithoutUsuarioTheExitSaysSoAndStillLoads) {
    w.scene().destroy(*w.scene().find(game::objects::Usuario));
    // Lets the destroyed object leave the scene before the exit looks for it by name.
    w.frame();
    engine::send(exit->gameObject(), msg::Abrir);
    cuerpo->transform().setPosition({0, 1, 10});
    w.rt.run(1, engine::Time::kPhysicsStep);
    EXPECT_EQ(w.log.count("Entrar: no object named 'Usuario'"), 1);
    EXPECT_EQ(w.scene().name(), "Calle");
}

// ---- breakable door --------------------------------------------------------------------

TEST_F(Props, DoorTakesNoHitsUntilMadeBreakableThenBreaksOnTheThird) {
    engine::GameObject& puerta = w.objeto("Puerta");
    puerta.tag = std::string(game::tags::Fighter);
    engine::GameObject& buena = w.objeto("Buena");
    engine::GameObject& rota = w.objeto("Rota");
    buena.transform().setParent(&puerta.transform());
    rota.transform().setParent(&puerta.transform());
    rota.setActive(false);
    auto* d = puerta.addComponent<game::ObjetoDestruible>();
    d->PuertaBuena = &buena;
    d->PuertaRota = &rota;
    d->Vida = 25;
    d->tiempoDestroy = 1;
    w.frame();
    // Three hits of 10 would use up a Vida of 25, so an unchanged 25 shows that hits before
    // Destruible are dropped, not saved up.
    for (int i = 0; i < 3; ++i) engine::send(puerta, msg::Dano1, 10);
    EXPECT_EQ(d->Vida, 25) << "not breakable yet";
    engine::send(puerta, msg::Destruible);
    engine::send(puerta, msg::Dano1, 10);
    engine::send(puerta, msg::Dano2, 10);
    // 25 - 10 - 10 = 5, with Dano1 and Dano2 taking off the same way. The next hit goes past zero
    // and swaps the two halves at once, before any frame runs.
    EXPECT_EQ(d->Vida, 5);
    EXPECT_TRUE(buena.activeSelf());
    engine::send(puerta, msg::Dano1, 10);
    EXPECT_FALSE(buena.activeSelf());
    EXPECT_TRUE(rota.activeSelf());
    w.frame(30);
    EXPECT_NE(w.scene().find("Puerta"), nullptr) << "removed only after tiempoDestroy";
    engine::send(puerta, msg::Dano1, 10);  // broken again, to the same effect
    // At sixty frames a second, 30 + 31 frames are just over the one second of tiempoDestroy
    // counted from the break. Had the hit at frame 30 restarted the wait, the door would still be
    // there.
    w.frame(31);
    EXPECT_EQ(w.scene().find("Puerta"), nullptr);
}

// ---- fighter spawner -------------------------------------------------------------------

TEST_F(Props, SpawnerClonesTheFighterBeforeTheMessageReturns) {
    w.suelo();
    auto* s = w.objeto("SpawnPoint", {3, 0, 4}, 90).addComponent<game::SpawnPlayer>();
    for (const char* j : {"Jugador01", "Jugador02", "Jugador03"}) s->Players.push_back(w.templ(std::string("templates/") + j + ".json"));
    w.frame();
    // The argument is an index from zero, so 2 picks the third template. The clone is looked up
    // without running a frame.
    engine::send(s->gameObject(), msg::SpanwPlayers, 2);
    engine::GameObject* player = w.scene().findWithTag(game::tags::Player);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->name, "Jugador03(Clone)");
    EXPECT_EQ(s->x.get(), player);
    // Position and turn are taken from the spawn point, which stands at (3, 0, 4) turned 90
    // degrees about y.
    EXPECT_NEAR(glm::length(player->transform().position() - Vec3(3, 0, 4)), 0, 1e-5f);
    EXPECT_NEAR(engine::toEulerDegrees(player->transform().rotation()).y, 90, 1e-3f);
}

struct CasoId {
    std::int32_t id;
    const char* clon;
    // Whether the log must hold the line about the missing entry.
    bool linea;
};

TEST_F(Props, SpawnerGivesFighterZeroForAnIdItDoesNotHave) {
    // With three templates the valid ids are 0 to 2. The cases take one valid id, the first past
    // the end, a negative one and the largest 32-bit value; the last three must fall back to entry
    // 0 and say so.
    for (const CasoId c : {CasoId{1, "Jugador02(Clone)", false}, {3, "Jugador01(Clone)", true}, {-1, "Jugador01(Clone)", true}, {2147483647, "Jugador01(Clone)", true}}) {
        LevelWorld mundo;
        auto* s = mundo.objeto("SpawnPoint").addComponent<game::SpawnPlayer>();
        for (const char* j : {"Jugador01", "Jugador02", "Jugador03"}) s->Players.push_back(mundo.templ(std::string("templates/") + j + ".json"));
        engine::send(s->gameObject(), msg::SpanwPlayers, c.id);
        ASSERT_NE(s->x.get(), nullptr) << c.id;
        EXPECT_EQ(s->x->name, c.clon) << c.id;
        EXPECT_EQ(mundo.log.count("Players has no entry for fighter " + std::to_string(c.id) + " (it holds 3); entry 0 is used instead"), c.linea ? 1 : 0) << c.id;
    }
}

// ---- follow camera ---------------------------------------------------------------------

TEST_F(Props, CameraRigGlidesOntoThePlayerOnceTold) {
    auto* rig = w.objeto(std::string(game::objects::Camara), {0, 0, -10}).addComponent<game::Camara>();
    rig->Smooft = 0.1f;
    engine::GameObject& p = jugador({0, 0, 0});
    w.frame(5);
    EXPECT_EQ(rig->transform().position(), Vec3(0, 0, -10)) << "it waits for SetStart";
    engine::send(rig->gameObject(), msg::SetStartCamara);
    EXPECT_EQ(rig->Player.get(), &p.transform());
    w.frame();
    // A tenth of the remaining way per frame: from -10 to -9, then to -8.1.
    EXPECT_NEAR(rig->transform().position().z, -9, 1e-4f);
    w.frame();
    EXPECT_NEAR(rig->transform().position().z, -8.1f, 1e-4f);
    const engine::Quat antes = rig->transform().rotation();
    p.transform().setPosition({4, 0, 0});
    // About 9 units are left at this point, and 9 * 0.9^200 is far below the tolerance, so the rig
    // counts as arrived.
    w.frame(200);
    EXPECT_NEAR(glm::length(rig->transform().position() - Vec3(4, 0, 0)), 0, 1e-3f);
    EXPECT_EQ(rig->transform().rotation(), antes) << "it never turns";
}

}  // namespace
}  // namespace levels_test
