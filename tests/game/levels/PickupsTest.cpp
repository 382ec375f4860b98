// Pickups: the recovery item and the money item, with real templates, real Bullet contacts
// and stand-in toucher bodies moved by the test.
#include "LevelWorld.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/levels/MasDinero.h"
#include "game/levels/Recuperador.h"
#include "game/player/BeatEmUpPlayerV03.h"

namespace levels_test {
namespace {

class Pickups : public ::testing::Test {
protected:
    LevelWorld w;
    // Where the touchers wait: 5 away from the origin, out of reach of an item lying there.
    static constexpr Vec3 kFuera{0, 0, -5};

    /// A body that touches things: a kinematic capsule moved by the test, with a mailbox.
    engine::GameObject& tocador(const std::string& name, std::string_view tag) {
        // Kinematic, so neither gravity nor a push moves it and it is only where mover() puts it.
        // The mailbox catches what an item sends to whoever touches it.
        engine::GameObject& o = w.objeto(name, kFuera);
        o.tag = std::string(tag);
        o.addComponent<engine::RigidBody>()->setKinematic(true);
        auto* c = o.addComponent<engine::CapsuleCollider>();
        c->radius = 0.3f;
        c->center = {0, 1, 0};
        o.addComponent<Buzon>();
        return o;
    }
    // Sets the body down in one jump, then runs two physics steps so that the contact or its end
    // is reported. Those steps also run down the time a used item has left.
    void mover(engine::GameObject& o, Vec3 a) {
        o.transform().setPosition(a);
        w.rt.run(2, engine::Time::kPhysicsStep);
    }
    // Null once the item has been removed.
    engine::GameObject* recogible(const std::string& clon) { return w.scene().find(clon); }
};

TEST_F(Pickups, RecoveryWithBothFlagsSendsHealthThenPowerInOneContact) {
    engine::GameObject& item = w.spawn("templates/PickupVida.json", {0, 0, 0});
    auto* r = item.getComponent<game::Recuperador>();
    // On this component the lower-case vida and poder are amounts, and the capital Vida and Poder
    // are the flags that switch them on. The amounts are set here, so the expected lines do not
    // hang on the template's own numbers.
    r->vida = 30;
    r->Poder = true;
    r->poder = 25;
    engine::GameObject& p = tocador("Jugador", game::tags::Player);
    w.frame();
    mover(p, {0, 0, 0});
    EXPECT_EQ(p.getComponent<Buzon>()->got, (std::vector<std::string>{"RecargarVida 30", "RecargarPoder 25"}));
    EXPECT_TRUE(r->desactivado);
    EXPECT_TRUE(item.getComponent<engine::RigidBody>()->isKinematic());
    EXPECT_TRUE(item.getComponent<engine::SphereCollider>()->isTrigger());

    // Out and in again within the 0.3 s: nothing more.
    mover(p, kFuera);
    mover(p, {0, 0, 0});
    // Still the two messages of the first contact; a second pick-up would have made four.
    EXPECT_EQ(p.getComponent<Buzon>()->got.size(), 2u);
    w.rt.run(15, engine::Time::kPhysicsStep);  // 0.3 s after the first contact, counting the steps above
    EXPECT_EQ(recogible("PickupVida(Clone)"), nullptr);
}

TEST_F(Pickups, RecoveryIgnoresAnythingButThePlayerAndAnItemWithNoFlagIsNeverUsed) {
    engine::GameObject& item = w.spawn("templates/PickupPoder.json", {0, 0, 0});
    engine::GameObject& e = tocador("Enemigo", game::tags::Fighter);
    w.frame();
    mover(e, {0, 0, 0});
    EXPECT_TRUE(e.getComponent<Buzon>()->got.empty());
    EXPECT_FALSE(item.getComponent<game::Recuperador>()->desactivado);

    engine::GameObject& vacio = w.spawn("templates/PickupVida.json", {5, 0, 0});
    // This leaves the item with neither flag on, so even the player's touch must not use it up.
    vacio.getComponent<game::Recuperador>()->Vida = false;
    engine::GameObject& p = tocador("Jugador", game::tags::Player);
    w.frame();
    mover(p, {5, 0, 0});
    EXPECT_TRUE(p.getComponent<Buzon>()->got.empty());
    // A full second, well beyond the 0.3 s after which a used item is gone.
    w.frame(60);
    EXPECT_NE(recogible("PickupVida(Clone)"), nullptr);
}

TEST_F(Pickups, MoneyTouchedByAnEnemyThenByThePlayerPaysOnce) {
    // Created before the first frame, because the item looks it up by name when it starts.
    Buzon& usuario = w.buzon(std::string(game::objects::Usuario));
    engine::GameObject& item = w.spawn("templates/PickupDinero.json", {0, 0, 0});
    auto* m = item.getComponent<game::MasDinero>();
    auto* rb = item.getComponent<engine::RigidBody>();
    auto* col = item.getComponent<engine::SphereCollider>();
    engine::GameObject& e = tocador("Enemigo", game::tags::Fighter);
    engine::GameObject& p = tocador("Jugador", game::tags::Player);
    w.frame();
    EXPECT_EQ(m->usuario.get(), &usuario.transform());

    // The enemy comes first and stays, so the player's touch happens while another body is still
    // in contact.
    mover(e, {0, 0, 0});
    EXPECT_TRUE(rb->isKinematic() && col->isTrigger()) << "a ghost while the enemy stands on it";
    // Slightly to one side of the enemy, still within reach of the item. The 25 paid comes from
    // the template.
    mover(p, {0, 0, 0.2f});
    EXPECT_EQ(usuario.got, (std::vector<std::string>{"RecibirDinero 25"}));
    EXPECT_TRUE(m->Usado);
    mover(p, kFuera);
    mover(p, {0, 0, 0.2f});
    EXPECT_EQ(usuario.got.size(), 1u) << "it cannot pay twice";

    // The enemy leaves: the used item turns solid for the rest of its half second.
    mover(e, {0, 0, 6});
    // The enemy's leaving turns the item solid even though it is already used, and must not pay
    // again.
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_FALSE(col->isTrigger());
    EXPECT_EQ(usuario.got.size(), 1u);
    // Runs out the rest of the half second, after which the used item is removed.
    w.rt.run(25, engine::Time::kPhysicsStep);
    EXPECT_EQ(recogible("PickupDinero(Clone)"), nullptr);
}

// Left solid by an enemy, the coin lies on the street and is still the player's to take.
TEST_F(Pickups, MoneyAnEnemyLeftSolidIsStillTakenByThePlayer) {
    // This test needs a floor: once solid, the coin is no longer kinematic and would fall for the
    // whole second that follows.
    w.suelo();
    Buzon& usuario = w.buzon(std::string(game::objects::Usuario));
    engine::GameObject& item = w.spawn("templates/PickupDinero.json", {0, 0, 0});
    engine::GameObject& e = tocador("Enemigo", game::tags::Fighter);
    engine::GameObject& p = tocador("Jugador", game::tags::Player);
    w.frame();
    mover(e, {0, 0, 0});
    mover(e, {0, 0, 6});
    ASSERT_FALSE(item.getComponent<engine::SphereCollider>()->isTrigger());
    w.frame(60);
    // The floor's top is at y 0; the 0.2 allows for the coin's origin lying a little below it,
    // while a coin that fell through would be far lower.
    EXPECT_GT(item.transform().position().y, -0.2f) << "it rests on the street";
    // Measured from where the coin lies now, since it has moved freely for a second. It is no
    // trigger any more, so this touch is a solid collision and must pay like the other kind.
    mover(p, item.transform().position() + Vec3{0, 0, -0.7f});
    EXPECT_EQ(usuario.got, (std::vector<std::string>{"RecibirDinero 25"}));
}

// The box comes and goes again, so both the start and the end of a contact are shown to leave the
// item alone.
TEST_F(Pickups, MoneyTouchedByNeitherTagChangesNothing) {
    Buzon& usuario = w.buzon(std::string(game::objects::Usuario));
    engine::GameObject& item = w.spawn("templates/PickupDinero.json", {0, 0, 0});
    engine::GameObject& caja = tocador("Caja", "");
    w.frame();
    mover(caja, {0, 0, 0});
    mover(caja, kFuera);
    EXPECT_TRUE(usuario.got.empty());
    EXPECT_TRUE(item.getComponent<engine::RigidBody>()->isKinematic()) << "as it lay";
    EXPECT_TRUE(item.getComponent<engine::SphereCollider>()->isTrigger());
    EXPECT_FALSE(item.getComponent<game::MasDinero>()->Usado);
}

TEST_F(Pickups, MoneyWithoutUsuarioSaysSoOnceAndPaysNobody) {
    engine::GameObject& item = w.spawn("templates/PickupDinero.json", {0, 0, 0});
    engine::GameObject& p = tocador("Jugador", game::tags::Player);
    w.frame();
    // Exactly one line, written by the first frame, before anybody touches the item.
    EXPECT_EQ(w.log.count("no object named 'Usuario'; its money cannot be paid"), 1);
    mover(p, {0, 0, 0});
    // Used and later removed as usual: having nobody to pay does not leave the item lying there.
    // 40 frames are about 0.67 s, longer than its half second.
    EXPECT_TRUE(item.getComponent<game::MasDinero>()->Usado);
    w.frame(40);
    EXPECT_EQ(recogible("PickupDinero(Clone)"), nullptr);
}

// The real fighter walking into a health pickup lying in the street takes it.
TEST_F(Pickups, TheRealFighterWalksIntoAHealthPickup) {
    w.suelo();
    engine::GameObject& player = w.spawn("templates/Jugador01.json", {0, 0, 0});
    w.spawn("templates/PickupVida.json", {0, 0, 2});
    auto* ctl = player.getComponent<game::BeatEmUpPlayerV03>();
    w.frame();
    // Lowered after the first frame, once the controller is running, to leave room for the gain:
    // 50 plus the template's 30 gives the 80 expected below.
    ctl->Jugador.Vida = 50;
    // Holding the stick forward for 90 frames, 1.5 s, walks the fighter along z to the pickup 2
    // away. The 30 frames after letting go give the used item time to vanish.
    w.rt.input.setAxis(game::input::Joystick, game::input::Vertical, 1);
    w.frame(90);
    w.rt.input.setAxis(game::input::Joystick, game::input::Vertical, 0);
    w.frame(30);
    EXPECT_EQ(ctl->Jugador.Vida, 80);
    EXPECT_EQ(recogible("PickupVida(Clone)"), nullptr);
}

}  // namespace
}  // namespace levels_test
