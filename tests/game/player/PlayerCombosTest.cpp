// The fighter's swings: the combo clock, the crossed waits, the hit-step tests, the order of
// the messages a target receives, and the special's charge.
#include "engine/core/Log.h"
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace player_tests;
namespace anim = game::anim;
namespace input = game::input;
namespace msg = game::msg;

namespace {
// One frame is 1/64 s, a power of two, so sums such as 0.3125f - kF + kF come back exactly and a
// clock can be placed right on a threshold.
constexpr float kF = PlayerWorld::kFrame;

// What a press swings: bare hands, a weapon held, or the special.
enum Kind {
    // The enum is unscoped, so traces print a kind as its number: 0, 1 or 2.
    Bare,
    Weapon,
    Special
};

// Special also clears Arma, so the special is tested with bare hands.
void holdWeaponFor(PlayerWorld& w, Kind kind) { w.ctl->Arma = kind == Weapon; }
// Bare and Weapon press the same button. Only Arma tells them apart, so holdWeaponFor has to run
// before this.
void pressFor(PlayerWorld& w, Kind kind) { w.press(kind == Special ? input::Special : input::Attack); }

// Keeps arrival order and leaves nothing out, so comparing the result with a list checks the order
// and also that no extra message came.
std::vector<std::string> messages(const game::TrainingTarget& t) {
    std::vector<std::string> out;
    for (const auto& r : t.received) out.emplace_back(r.message);
    return out;
}
}  // namespace

TEST(PlayerCombos, PressesAreAcceptedOnlyPastEachThreshold) {
    // `clock` is the combo clock as the press frame begins; that frame's TiempoCombo adds one
    // frame (1/64 s) while the clock is below 1.1, or else puts the chain back to its start.
    struct Row {
        // Swings already made in the chain as the press arrives: 0 means the press asks for the
        // first hit.
        std::int32_t combo;
        float clock;
        std::string_view state;
        std::int32_t comboAfter;
        const char* why;
    };
    // Traced for the third row: the clock starts at 0.296875, the press frame adds 0.015625 and
    // makes it 0.3125, which equals the threshold and so is refused. The fourth row ends one frame
    // higher and passes.
    const Row rows[] = {
        {0, 0.15625f - kF, "Idle", 0, "0.15625 is not past 0.2"},
        {0, 0.25f - kF, anim::Golpe1, 1, "0.25 is past 0.2"},
        {1, 0.3125f - kF, "Idle", 1, "equal to the threshold is dropped"},
        {1, 0.328125f - kF, anim::Golpe2, 2, "past the threshold"},
        {2, 0.375f - kF, "Idle", 2, "equal to the third threshold"},
        {2, 0.390625f - kF, anim::Golpe3, 0, "the third hit closes the chain"},
        {2, 1.2f, anim::Golpe1, 1, "the clock had run out: a new chain"},
        {1, 1.09375f, anim::Golpe2, 2, "the press in the frame the clock first reaches 1.1 continues"},
        {1, 1.109375f, anim::Golpe1, 1, "one frame later the chain is back at its start"},
    };
    for (const Row& r : rows) {
        PlayerWorld w;
        // Elements 1 and 2 guard the second and third hits. Element 0 is 0, yet the first row is
        // refused at 0.15625, so the first hit's 0.2 does not come from this list.
        w.ctl->datosCombos.tiempoPorLosCombos = {0, 0.3125f, 0.375f};
        w.ctl->datosCombos.Combo = r.combo;
        w.ctl->datosCombos.tiempoCombo = r.clock;
        w.press(input::Attack);
        SCOPED_TRACE(r.why);
        EXPECT_EQ(w.state(), std::string(r.state));
        EXPECT_EQ(w.ctl->datosCombos.Combo, r.comboAfter);
        // An accepted press zeroes the clock after that frame's time was added, hence exactly 0
        // and not one frame.
        if (r.state != "Idle") { EXPECT_EQ(w.ctl->datosCombos.tiempoCombo, 0.0f); }
    }
}

TEST(PlayerCombos, TheKeyboardKeyAttacksLikeTheButton) {
    PlayerWorld w;
    w.rt.input.pressKey(input::AttackKey);
    w.step();
    EXPECT_EQ(w.state(), std::string(anim::Golpe1));
}

// Finds the hit step by the line it logs, so no target is needed: the line must be absent one
// frame before the wait ends and present on the next.
TEST(PlayerCombos, EachKindWaitsByTheOtherKindsRecordAndTheThirdSwingReadsElementOne) {
    struct Row {
        bool weapon;
        std::int32_t combo;
        std::string_view print;
        double wait;
    };
    // Bare hands wait by datosCombosArmas (0.125, 0.25, 0.5), weapons by datosCombos
    // (0.1875, 0.3125, 0.625); element 2 of either is never read.
    const Row rows[] = {
        {false, 0, anim::Golpe1, 0.125},
        {false, 1, anim::Golpe2, 0.25},
        {false, 2, anim::Golpe3, 0.25},
        {true, 0, anim::Golpe1, 0.1875},
        {true, 1, anim::Golpe2, 0.3125},
        {true, 2, anim::Golpe3, 0.3125},
    };
    for (const Row& r : rows) {
        PlayerWorld w;
        // The two records share no value, and the waits are whole numbers of frames, so reading
        // the wrong record or element moves the log line to another frame.
        w.ctl->datosCombosArmas.tiempoParaMandarGolpe = {0.125f, 0.25f, 0.5f};
        w.ctl->datosCombos.tiempoParaMandarGolpe = {0.1875f, 0.3125f, 0.625f};
        w.ctl->Arma = r.weapon;
        w.ctl->datosCombos.Combo = r.combo;
        // Past the thresholds, but still under 1.1 when the press frame begins. At 1.1 or more the
        // chain would restart and the rows with combo 1 or 2 would swing Golpe1.
        w.ctl->datosCombos.tiempoCombo = 1;
        engine::LogCapture log;
        w.press(input::Attack);
        // The wait counts from the press frame. For 0.125 s that is 8 frames: 7 pass here without
        // the line, and the step below is the eighth.
        w.stepFor(r.wait - kF);
        SCOPED_TRACE(testing::Message() << (r.weapon ? "weapon " : "bare ") << r.print);
        EXPECT_EQ(log.count(r.print), 0);
        w.step();
        EXPECT_EQ(log.count(r.print), 1) << "printed whether or not it landed";
    }
}

TEST(PlayerCombos, ReachIsStrictForCombosAndInclusiveForTheSpecial) {
    struct Row {
        Kind kind;
        // Metres added to the measured distance to make the reach; 0 makes the two exactly equal,
        // which is where strict and inclusive part.
        float extra;
        bool lands;
    };
    const Row rows[] = {
        {Bare, 0, false},
        {Bare, 0.01f, true},
        {Weapon, 0, false},
        {Weapon, 0.01f, true},
        {Special, 0, true},
        {Special, -0.01f, false},
    };
    for (const Row& r : rows) {
        PlayerWorld w;
        w.noSteps();
        auto& target = w.recorder(w.target({0, 0, 1.6f}));
        // The distance is read from the fighter's own hit record, so a frame must run before it is
        // used.
        w.step();
        const float d = w.ctl->playerVar.hit.distance;
        ASSERT_NEAR(d, 1.2f, 0.01f);
        // All three reaches start well short of the 1.2 m target and only the one under test is
        // raised. A swing that read another kind's reach would therefore miss in the rows that
        // must land.
        w.ctl->datosCombos.RangoGolpear = 0.5f;
        w.ctl->datosCombosArmas.RangoGolpear = 0.5f;
        w.ctl->datoGolpeEspecial.RangoEspecial = 0.5f;
        if (r.kind == Bare) w.ctl->datosCombos.RangoGolpear = d + r.extra;
        if (r.kind == Weapon) w.ctl->datosCombosArmas.RangoGolpear = d + r.extra;
        if (r.kind == Special) w.ctl->datoGolpeEspecial.RangoEspecial = d + r.extra;
        holdWeaponFor(w, r.kind);
        pressFor(w, r.kind);
        w.stepFor(0.5);
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " reach " << r.extra);
        // Both damage messages are added up because the special deals Dano2 while a first swing
        // deals Dano1.
        const int hits = target.count(msg::Dano1.name) + target.count(msg::Dano2.name);
        EXPECT_EQ(hits, r.lands ? 1 : 0);
    }
}

// Each kind gets the same three cases: a plain hit, a target without its tag, and a swing cut
// short. The kinds differ only in the last, where the weapon still lands.
TEST(PlayerCombos, OnlyFightersAreHitAndOnlyBareHandsNeedTheirOwnStateStillPlaying) {
    struct Row {
        bool weapon;
        bool tagged;
        bool cutByFlinch;
        bool lands;
    };
    const Row rows[] = {
        {false, true, false, true},
        {false, false, false, false},
        {false, true, true, false},
        {true, true, false, true},
        {true, false, false, false},
        {true, true, true, true},
    };
    for (const Row& r : rows) {
        PlayerWorld w;
        w.noSteps();
        auto& obj = w.target({0, 0, 1.6f});
        if (!r.tagged) obj.tag.clear();
        auto& target = w.recorder(obj);
        w.ctl->Arma = r.weapon;
        w.step();
        w.press(input::Attack);
        // The flinch has to come after the press. A bare press made during Dano1 starts no swing
        // at all, so the row would no longer test the hit step.
        if (r.cutByFlinch) w.force(anim::Dano1);  // a hurt animation replaces the swing
        w.stepFor(0.5);
        SCOPED_TRACE(testing::Message() << (r.weapon ? "weapon" : "bare") << (r.tagged ? "" : " untagged")
                                        << (r.cutByFlinch ? " cut" : ""));
        EXPECT_EQ(target.count(msg::Dano1.name), r.lands ? 1 : 0);
    }
}

TEST(PlayerCombos, TheSpecialLandsEvenWhenAFlinchCutsItsAnimation) {
    PlayerWorld w;
    w.noSteps();
    auto& target = w.recorder(w.target({0, 0, 1.6f}));
    w.step();
    w.press(input::Special);
    w.force(anim::Dano1);
    // Proves that the flinch really replaced the special; otherwise the hit below would show
    // nothing new.
    ASSERT_EQ(w.state(), std::string(anim::Dano1));
    w.stepFor(0.5);
    EXPECT_EQ(messages(target), (std::vector<std::string>{"Empujar2", "Dano2"}));
}

// The bare amounts are the fighter's own tuning, while the weapon and special amounts are set in
// the loop. The third swing pushes before it hurts; the first two hurt before they push.
TEST(PlayerCombos, MessagesReachTheTargetInEachSwingsOrder) {
    struct Row {
        Kind kind;
        std::int32_t combo;
        std::vector<std::string> order;
        // Expected on whichever damage message the swing sends, Dano1 or Dano2.
        std::int32_t damage;
    };
    const Row rows[] = {
        {Bare, 0, {"PreGolpe", "Dano1", "Empujar"}, 8},
        {Bare, 1, {"PreGolpe", "Dano1", "Empujar"}, 8},
        {Bare, 2, {"PreGolpe", "Empujar2", "Dano2"}, 15},
        {Weapon, 0, {"Dano1", "Empujar"}, 13},  // 12.5 arrives rounded away from zero
        {Weapon, 1, {"Dano1", "Empujar"}, 13},
        {Weapon, 2, {"Empujar2", "Dano2"}, -21},  // -20.5 likewise
        {Special, 0, {"Empujar2", "Dano2"}, 27},
    };
    for (const Row& r : rows) {
        PlayerWorld w;
        w.noSteps();
        auto& target = w.recorder(w.target({0, 0, 1.6f}));
        holdWeaponFor(w, r.kind);
        w.ctl->datosCombosArmas.DanoN = 12.5f;
        // A negative half tells the rounding rules apart: -20.5 away from zero gives -21, while
        // rounding halves up would give -20.
        w.ctl->datosCombosArmas.DanoF = -20.5f;
        w.ctl->datoGolpeEspecial.DanoEspecial = 27;
        w.ctl->datosCombos.Combo = r.combo;
        w.ctl->datosCombos.tiempoCombo = 1;
        w.step();
        pressFor(w, r.kind);
        w.stepFor(0.5);
        SCOPED_TRACE(testing::Message() << "kind " << r.kind << " swing " << r.combo + 1);
        EXPECT_EQ(messages(target), r.order);
        for (const auto& m : target.received) {
            if (m.message == msg::Dano1.name || m.message == msg::Dano2.name) { EXPECT_EQ(m.damage, r.damage); }
            // A push carries the place it comes from, which must be the fighter's own position to
            // within a millimetre.
            if (m.message == msg::Empujar.name || m.message == msg::Empujar2.name) {
                EXPECT_NEAR(glm::length(m.from - w.player->transform().position()), 0, 1e-3);
            }
        }
    }
}

TEST(PlayerCombos, WhichStatesLetEachKindOfPressStartItsSwing) {
    // `through` are the triggers that lead to the state `meets` that the press finds playing
    // (after `settle` seconds more); `after` is the state the press leaves.
    struct Row {
        Kind press;
        std::int32_t combo;
        std::vector<std::string_view> through;
        double settle;
        std::string_view meets, after;
    };
    // Revivir is reached through two triggers, Muerto and then Vivo, forced in that order.
    const std::vector<std::string_view> revive{anim::Muerto, anim::Vivo};
    // A row with equal `meets` and `after` expects a refusal. With Dano2 and one second of
    // settling, the fighter has moved on to Escudarse, where the bare press is accepted again.
    const Row rows[] = {
        {Bare, 0, {anim::Golpe3}, 0, anim::Golpe3, anim::Golpe3},
        {Bare, 1, {anim::Golpe3}, 0, anim::Golpe3, anim::Golpe2},  // only a first hit minds the swing playing
        {Bare, 0, {anim::GolpeEspecial}, 0, anim::GolpeEspecial, anim::GolpeEspecial},
        {Bare, 0, {anim::GolpeArma3}, 0, anim::GolpeArma3, anim::GolpeArma3},
        {Bare, 0, {anim::GolpeArma2}, 0, anim::GolpeArma2, anim::Golpe1},
        {Bare, 1, {anim::Dano1}, 0, anim::Dano1, anim::Dano1},
        {Bare, 2, {anim::Dano2}, 0, anim::Dano2, anim::Dano2},
        {Bare, 0, revive, 0, anim::Revivir, anim::Revivir},
        {Bare, 0, {anim::Dano2}, 1.0, anim::Escudarse, anim::Golpe1},
        {Weapon, 0, {anim::GolpeArma3}, 0, anim::GolpeArma3, anim::GolpeArma3},
        {Weapon, 0, {anim::GolpeEspecial}, 0, anim::GolpeEspecial, anim::GolpeEspecial},
        {Weapon, 0, {anim::Golpe3}, 0, anim::Golpe3, anim::GolpeArma1},
        {Weapon, 0, {anim::Dano1}, 0, anim::Dano1, anim::GolpeArma1},  // a weapon swing does not mind a flinch
        {Weapon, 1, revive, 0, anim::Revivir, anim::GolpeArma2},
        {Weapon, 0, {anim::Dano2}, 0, anim::Dano2, anim::Dano2},
        {Special, 0, {anim::GolpeEspecial}, 0, anim::GolpeEspecial, anim::GolpeEspecial},
        {Special, 0, {anim::Dano1}, 0, anim::Dano1, anim::Dano1},
        {Special, 0, {anim::Dano2}, 0, anim::Dano2, anim::Dano2},
        {Special, 0, {anim::Golpe3}, 0, anim::Golpe3, anim::GolpeEspecial},
    };
    for (const Row& r : rows) {
        PlayerWorld w;
        holdWeaponFor(w, r.press);
        for (std::string_view t : r.through) w.force(t);
        w.stepFor(r.settle);
        SCOPED_TRACE(testing::Message() << "press " << r.press << " combo " << r.combo << " in " << r.meets);
        ASSERT_EQ(w.state(), std::string(r.meets));
        // The chain is set after the settling time. Set earlier, a second of frames would carry
        // the clock past 1.1 and put the combo back to 0.
        w.ctl->datosCombos.Combo = r.combo;
        w.ctl->datosCombos.tiempoCombo = 1;
        // Enough for two specials, so a started one leaves 25 and a refused one leaves all 50.
        w.ctl->datoGolpeEspecial.CargaDePoder = 50;
        pressFor(w, r.press);
        EXPECT_EQ(w.state(), std::string(r.after));
        // Judged by the change of state alone, so a row whose swing led back into the state it met
        // would count as refused. Keep such rows out of the table.
        const bool started = r.after != r.meets;
        if (r.press == Special) {
            EXPECT_FLOAT_EQ(w.ctl->datoGolpeEspecial.CargaDePoder, started ? 25 : 50);
        } else {
            // A started swing moves the chain on by one, and the remainder takes a third swing (2
            // + 1) back to 0.
            EXPECT_EQ(w.ctl->datosCombos.Combo, started ? (r.combo + 1) % 3 : r.combo);
        }
    }
}

// The target stands between the two reaches, 1.0 and 1.5 m. The bare swing sends its PreGolpe by
// the longer one, then its hit step fails by the shorter, so neither Dano1 nor Empujar follows.
TEST(PlayerCombos, TheWarningReachesAsFarAsAWeaponButNoDamageFollowsBeyondTheBareReach) {
    PlayerWorld w;
    w.noSteps();
    auto& target = w.recorder(w.target({0, 0, 1.6f}));  // 1.2 m from the eyes
    w.ctl->datosCombos.RangoGolpear = 1.0f;
    w.ctl->datosCombosArmas.RangoGolpear = 1.5f;
    w.step();
    w.press(input::Attack);
    w.stepFor(0.5);
    EXPECT_EQ(messages(target), std::vector<std::string>{"PreGolpe"});
}

TEST(PlayerCombos, TheSpecialNeedsTwentyFiveChargeAndSpendsItAtThePress) {
    struct Row {
        float charge;
        std::string_view state;
        float after;
    };
    // The limit is inclusive: 24.9 starts nothing and keeps its charge, while exactly 25 is enough
    // and leaves 0.
    const Row rows[] = {{24.9f, "Idle", 24.9f}, {25, anim::GolpeEspecial, 0}, {100, anim::GolpeEspecial, 75}};
    for (const Row& r : rows) {
        PlayerWorld w;
        w.ctl->datoGolpeEspecial.CargaDePoder = r.charge;
        w.ctl->datosCombos.Combo = 1;
        w.ctl->datosCombos.tiempoCombo = 0.5f;
        w.press(input::Special);
        SCOPED_TRACE(r.charge);
        EXPECT_EQ(w.state(), std::string(r.state));
        EXPECT_FLOAT_EQ(w.ctl->datoGolpeEspecial.CargaDePoder, r.after);
        EXPECT_EQ(w.ctl->datosCombos.Combo, 1) << "the special leaves the chain alone";
        // The special does not zero the clock as a combo swing does; it only gains the frame's
        // time. 0.5 + 1/64 is exact in a float, so plain equality holds.
        EXPECT_EQ(w.ctl->datosCombos.tiempoCombo, 0.5f + kF);
    }
}

TEST(PlayerCombos, TheSpecialKeyWorksAndAMissStillSpendsTheCharge) {
    PlayerWorld w;
    w.ctl->datoGolpeEspecial.CargaDePoder = 50;
    w.rt.input.pressKey(input::SpecialKey);
    w.step();
    EXPECT_EQ(w.state(), std::string(anim::GolpeEspecial));
    // No target stands in front, and a second is ample for the hit step to pass. The charge must
    // still be 25: neither given back nor taken twice.
    w.stepFor(1);
    EXPECT_FLOAT_EQ(w.ctl->datoGolpeEspecial.CargaDePoder, 25);
}

// Overrides no wait, reach or threshold, so it fails if a change to the template's numbers breaks
// the chain.
TEST(PlayerCombos, AThreeHitChainFlowsAndLandsEveryHitOnTheRealTuning) {
    PlayerWorld w;
    auto& target = w.recorder(w.target({0, 0, 1.5f}));
    w.step();
    for (int hit = 0; hit < 3; ++hit) {
        w.press(input::Attack);
        // 24 frames plus the press frame put 25 frames, about 0.39 s, between presses. That must
        // be past the next threshold and long enough for the hit just thrown to land.
        w.stepFor(0.375);
    }
    EXPECT_EQ(target.count(msg::Dano1.name), 2);
    EXPECT_EQ(target.count(msg::Dano2.name), 1);
    EXPECT_EQ(w.ctl->datosCombos.Combo, 0);
}
