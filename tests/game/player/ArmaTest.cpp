// Weapons: pick-up, damages, wear, breaking, drops, and what the fighter notices, with the
// real pipe template in the real fighter's sensor.
#include "engine/physics/RigidBody.h"
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace player_tests;
namespace anim = game::anim;
namespace input = game::input;
namespace msg = game::msg;

namespace {

// A weapon hangs in the hand 0.3 s before it falls: the first 1/64 s frame at or past it is the 20th.
constexpr int kFallFrames = 20;

// Starts every weapon test from the same point: the pipe is already felt by the fighter's sensor
// but not yet taken. Tests that need it in hand call pickUp() first, and swing() relies on that
// having been done.
struct WeaponWorld : PlayerWorld {
    engine::GameObject* tubo = nullptr;
    game::Arma* arma = nullptr;

    /// A pipe lying flat across the fighter's feet, inside its sensor.
    WeaponWorld() {
        tubo = &spawn("templates/Tubo.json", {-0.3f, 0.03f, 0.5f}, 90);
        arma = tubo->getComponent<game::Arma>();
        // The sensor needs a few frames to feel the pipe; without them armaCerca() could still be
        // false when a test begins.
        step(4);
    }
    engine::Transform* hand() { return &scene().find(game::objects::HandArma)->transform(); }
    /// Press K to take it; the weapon is in hand 0.25 s later and the sensor lets go of it.
    void pickUp() {
        // The half second covers both stages. Stopping right after the 0.25 s would leave the
        // weapon in hand and still in the sensor, a state in which the attack button does nothing.
        press(input::Attack);
        stepFor(0.5);
    }
    /// One weapon swing of the chain position `combo` (0, 1, 2), waited through its hit step.
    void swing(std::int32_t combo) {
        // The chain position is set by hand, so a test can ask for any swing without playing those
        // before it. Positions 0 and 1 land as Dano1, position 2 as Dano2.
        ctl->datosCombos.Combo = combo;
        ctl->datosCombos.tiempoCombo = 1;
        press(input::Attack);
        stepFor(0.5);
    }
};

}  // namespace

TEST(Arma, PickUpPutsTheWeaponInTheHandAndCopiesItsDamages) {
    WeaponWorld w;
    ASSERT_TRUE(w.ctl->armaCerca());
    EXPECT_EQ(w.ctl->objetoArma(), &w.tubo->transform());
    w.press(input::Attack);
    EXPECT_EQ(w.state(), std::string(anim::RecojerArma));
    // Stops one frame short of the 0.25 s, which is 16 frames of 1/64 s, so that the single step
    // below is the one that puts the pipe in the hand.
    w.stepFor(0.25 - PlayerWorld::kFrame);
    EXPECT_EQ(w.tubo->transform().parent(), nullptr) << "not before the 0.25 s";
    w.step();
    EXPECT_EQ(w.tubo->transform().parent(), w.hand());
    EXPECT_NEAR(glm::length(w.tubo->transform().position() - w.hand()->position()), 0, 1e-4);
    EXPECT_TRUE(w.ctl->Arma);
    EXPECT_FLOAT_EQ(w.ctl->datosCombosArmas.DanoN, 12);
    EXPECT_FLOAT_EQ(w.ctl->datosCombosArmas.DanoF, 20);
    // In the hand the body is kinematic and the collider a trigger, so physics neither drops the
    // pipe nor makes it push things. Falling reverses both.
    EXPECT_TRUE(w.arma->rb->isKinematic());
    EXPECT_TRUE(w.arma->col->isTrigger());
    EXPECT_EQ(w.arma->player.get(), &w.player->transform());

    w.stepFor(0.25);
    EXPECT_FALSE(w.ctl->armaCerca()) << "the weapon in hand is out of the sensor";
    w.press(input::Attack);
    EXPECT_EQ(w.state(), std::string(anim::GolpeArma1));
}

TEST(Arma, EachLandedHitWearsTheWeaponAndAMissDoesNot) {
    WeaponWorld w;
    w.pickUp();
    auto& target = w.recorder(w.target({0, 0, 1.6f}));
    w.noSteps();
    w.step();
    // Three landed swings cost three uses, one each, so the 3 left means the pipe began with 6.
    for (std::int32_t c = 0; c < 3; ++c) w.swing(c);
    EXPECT_EQ(w.arma->vidaArma, 3);
    EXPECT_EQ(target.count(msg::Dano1.name), 2);
    EXPECT_EQ(target.count(msg::Dano2.name), 1);
    // With the target gone the next swing meets nothing, and the count has to stay at 3.
    w.scene().destroy(target.gameObject());
    w.swing(0);
    EXPECT_EQ(w.arma->vidaArma, 3);
}

TEST(Arma, BreakingOnSwingOneOrThreeSendsNoDamageAndOnSwingTwoTheFullValue) {
    struct Row {
        std::int32_t combo;
        std::string_view message;
        std::int32_t damage;
    };
    // Each row is a swing that spends the last use. Swings one and three arrive with 0, the value
    // the damages hold once the weapon is broken, while swing two still carries the full 12.
    const Row rows[] = {{0, msg::Dano1.name, 0}, {1, msg::Dano1.name, 12}, {2, msg::Dano2.name, 0}};
    for (const Row& r : rows) {
        WeaponWorld w;
        w.pickUp();
        w.arma->vidaArma = 1;
        auto& target = w.recorder(w.target({0, 0, 1.6f}));
        w.noSteps();
        w.step();
        w.swing(r.combo);
        SCOPED_TRACE(r.combo + 1);
        ASSERT_EQ(target.count(r.message), 1);
        for (const auto& m : target.received)
            if (m.message == r.message) { EXPECT_EQ(m.damage, r.damage); }
        // The two messages are the damage and the push; a blow of 0 damage still pushes.
        EXPECT_EQ(target.received.size(), 2u) << "pushed all the same";
        EXPECT_TRUE(w.arma->ArmaRota);
        EXPECT_FALSE(w.ctl->Arma);
        EXPECT_EQ(w.ctl->objetoArma(), nullptr);
        EXPECT_FLOAT_EQ(w.ctl->datosCombosArmas.DanoN, 0);
        EXPECT_FLOAT_EQ(w.ctl->datosCombosArmas.DanoF, 0);
    }
}

TEST(Arma, ABrokenWeaponFallsIsNeverNoticedAgainAndIsGoneFiveSecondsAfterBreaking) {
    WeaponWorld w;
    w.pickUp();
    w.arma->vidaArma = 1;
    w.recorder(w.target({0, 0, 1.6f}));
    w.noSteps();
    w.step();
    // Fixes the wait before the blow at 0.25 s, or 16 frames, so the frame of the break is known
    // exactly. The counts of frames below all start from it.
    w.ctl->datosCombos.tiempoParaMandarGolpe = {0.25f, 0.25f};
    w.ctl->datosCombos.tiempoCombo = 1;
    w.press(input::Attack);
    w.step(16);  // the hit step of this frame breaks it
    ASSERT_TRUE(w.arma->ArmaRota);
    w.step(kFallFrames - 1);
    EXPECT_TRUE(w.arma->rb->isKinematic()) << "still hangs in the hand";
    w.step();
    EXPECT_FALSE(w.arma->rb->isKinematic());
    EXPECT_FALSE(w.arma->col->isTrigger());
    EXPECT_EQ(w.tubo->transform().parent(), nullptr);
    w.step(64);
    EXPECT_LT(w.tubo->transform().position().y, 0.2f) << "it fell";
    EXPECT_FALSE(w.ctl->armaCerca()) << "lying in the sensor, broken";
    EXPECT_EQ(w.ctl->objetoArma(), nullptr);

    // Sent straight to the pipe, because the fighter no longer notices it and would not ask for
    // it.
    engine::send(*w.tubo, msg::RecojerArma);  // a broken weapon cannot be taken
    EXPECT_EQ(w.tubo->transform().parent(), nullptr);

    // Since the break 20 frames of hanging and 64 of falling have passed. These 235 bring the
    // total to 319, and the single step after them reaches 320, which is 5 s.
    w.step(5 * 64 - 1 - kFallFrames - 64);
    EXPECT_NE(w.scene().find("Tubo(Clone)"), nullptr);
    w.step();
    EXPECT_EQ(w.scene().find("Tubo(Clone)"), nullptr) << "gone 5 s after breaking";
}

TEST(Arma, DroppingWithLKeepsTheUsesLeftForTheNextPickUp) {
    WeaponWorld w;
    w.pickUp();
    // Any number other than the full 6 would do: a pick-up that renewed the weapon would show in
    // the last checks.
    w.arma->vidaArma = 4;
    w.ctl->datosCombos.Combo = 2;
    // With a full charge the special button could also mean the special blow. Having a weapon in
    // hand comes first, and the charge is not spent.
    w.ctl->datoGolpeEspecial.CargaDePoder = 100;
    w.press(input::Special);
    EXPECT_FALSE(w.ctl->Arma);
    EXPECT_NE(w.state(), std::string(anim::GolpeEspecial)) << "drops even with a full charge";
    EXPECT_FLOAT_EQ(w.ctl->datoGolpeEspecial.CargaDePoder, 100);
    EXPECT_FLOAT_EQ(w.ctl->datosCombosArmas.DanoN, 0);
    EXPECT_FLOAT_EQ(w.ctl->datosCombosArmas.DanoF, 0);
    EXPECT_EQ(w.ctl->datosCombos.Combo, 0);
    EXPECT_EQ(w.ctl->objetoArma(), nullptr);
    EXPECT_EQ(w.tubo->transform().parent(), w.hand()) << "hangs 0.3 s before it falls";
    w.step(kFallFrames);
    EXPECT_EQ(w.tubo->transform().parent(), nullptr);
    // Leaves time for the pipe to reach the ground and for the sensor to feel it again.
    w.stepFor(1.5);
    ASSERT_TRUE(w.ctl->armaCerca()) << "it fell into the sensor";
    w.pickUp();
    EXPECT_TRUE(w.ctl->Arma);
    EXPECT_EQ(w.arma->vidaArma, 4);
    EXPECT_FLOAT_EQ(w.ctl->datosCombosArmas.DanoN, 12);
}

TEST(Arma, AHeavyHitDropsTheWeaponInHandOrForgetsOneInReach) {
    {
        WeaponWorld w;
        w.pickUp();
        engine::send(*w.player, msg::Dano2, 10);
        EXPECT_FALSE(w.ctl->Arma);
        EXPECT_EQ(w.ctl->objetoArma(), nullptr);
        // Unlike a drop with the special button, which sets both damages to 0, a heavy hit leaves
        // the copied values in place.
        EXPECT_FLOAT_EQ(w.ctl->datosCombosArmas.DanoN, 12) << "left as they were";
        w.step(kFallFrames);
        EXPECT_EQ(w.tubo->transform().parent(), nullptr);
        EXPECT_FALSE(w.arma->rb->isKinematic());
    }
    {
        WeaponWorld w;
        engine::send(*w.player, msg::Dano2, 10);
        EXPECT_EQ(w.ctl->objetoArma(), nullptr);
        // The hit forgets which weapon was in reach but not that one was. That is why the attack
        // below still plays the pick-up, yet ends with an empty hand.
        EXPECT_TRUE(w.ctl->armaCerca());
        w.stepFor(3.5);  // past the knock-down and its invulnerability
        w.press(input::Attack);
        EXPECT_EQ(w.state(), std::string(anim::RecojerArma));
        w.stepFor(0.5);
        EXPECT_FALSE(w.ctl->Arma) << "nothing to take";
        EXPECT_EQ(w.tubo->transform().parent(), nullptr);
    }
}

TEST(Arma, ALightHitLeavesTheWeaponInHand) {
    WeaponWorld w;
    w.pickUp();
    engine::send(*w.player, msg::Dano1, 10);
    EXPECT_EQ(w.ctl->Jugador.Vida, 90);
    EXPECT_TRUE(w.ctl->Arma);
    EXPECT_EQ(w.ctl->objetoArma(), &w.tubo->transform());
    // A drop only shows after the hanging time, so the test waits that long before checking the
    // hand.
    w.step(kFallFrames);
    EXPECT_EQ(w.tubo->transform().parent(), w.hand());
}

TEST(Arma, TouchingTheWeaponInHandAttackAndSpecialBothDoNothing) {
    WeaponWorld w;
    // The message sets only the fighter's side, without moving the pipe. This gives the overlap of
    // weapon in hand and weapon in reach that pickUp() waits out.
    engine::send(*w.player, msg::ArmaEnMano, true);  // in hand while the sensor still feels one
    ASSERT_TRUE(w.ctl->armaCerca());
    // Both buttons go to the input before a single step, so they are read in the same frame.
    w.rt.input.pressButton(input::Attack);
    w.rt.input.pressButton(input::Special);
    w.step();
    EXPECT_EQ(w.state(), "Idle");
    EXPECT_TRUE(w.ctl->Arma) << "the special press was skipped";
}

TEST(Arma, AnyContactEndingClearsTheWeaponInReach) {
    WeaponWorld w;
    ASSERT_TRUE(w.ctl->armaCerca());
    // The second object is there only to enter the sensor and leave it. Its leaving clears
    // armaCerca() although the pipe has not moved, while objetoArma() still points at the pipe.
    auto& other = w.spawn("templates/TrainingTarget.json", {0, 0, 0.9f});
    w.step(3);
    w.scene().destroy(other);
    w.step(3);
    EXPECT_FALSE(w.ctl->armaCerca());
    EXPECT_EQ(w.ctl->objetoArma(), &w.tubo->transform());
}

TEST(Arma, DeathDropsTheWeaponInTheSameFrame) {
    WeaponWorld w;
    w.pickUp();
    // Health is set directly and no blow is sent, so the drop must come from the fighter's own
    // step on finding it at 0.
    w.ctl->Jugador.Vida = 0;
    w.step();
    EXPECT_FALSE(w.ctl->vivo());
    EXPECT_FALSE(w.ctl->Arma);
    w.step(kFallFrames);
    EXPECT_EQ(w.tubo->transform().parent(), nullptr);
}

TEST(Arma, PickUpIsRefusedDuringTheThirdBareSwing) {
    WeaponWorld w;
    w.force(anim::Golpe3);
    w.press(input::Attack);
    EXPECT_EQ(w.state(), std::string(anim::Golpe3));
    // Waits as long as pickUp() does, so a pick-up that was merely delayed would be caught too.
    w.stepFor(0.5);
    EXPECT_EQ(w.tubo->transform().parent(), nullptr);
}
