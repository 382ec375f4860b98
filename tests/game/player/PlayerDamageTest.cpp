// Hits and knock-back taken, death and the three ways it ends, recharges, and the lives the
// level loads before the fighter's creation step.
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace player_tests;
namespace anim = game::anim;
namespace msg = game::msg;

namespace {
// Counts from the world's creation, so it is meaningful only in a fresh world.
int hurtSounds(PlayerWorld& w) { return w.player->getComponent<engine::AudioSource>()->playCount(); }

/// Forward speed a knock-back from one metre behind gave, after a physics step has run.
float pushedFromBehind(PlayerWorld& w, const engine::Message<engine::Vec3>& push) {
    // The message carries the point the push comes from, not a direction. A point behind on z
    // drives the fighter towards +z, so a positive result means it was pushed away.
    engine::send(*w.player, push, w.player->transform().position() - engine::Vec3{0, 0, 1});
    // A frame of 1/64 s is shorter than a 0.02 s physics step, so a single frame might contain
    // none; two frames last 0.031 s.
    w.step(2);
    return w.ctl->playerVar.Rb->velocity().z;
}
}  // namespace

TEST(PlayerDamage, InvulnerabilityIgnoresHitsAboveATenthAndPushesAboveZero) {
    struct Row {
        float left;
        bool hitTaken;
        bool pushTaken;
    };
    // Hits and pushes have different limits: at 0.05 s left a hit counts but a push does not. The
    // 0.1 row is the edge, where hits are already let in.
    const Row rows[] = {{0, true, true}, {0.05f, true, false}, {0.1f, true, false}, {0.2f, false, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.left);
        {
            // Hit and push get a world each, so that what the hit changes cannot affect the push.
            // The message goes out before any frame runs, because frames count the invulnerable
            // time down.
            PlayerWorld w;
            w.ctl->datosCombos.tiempoInvulnerable = r.left;
            engine::send(*w.player, msg::Dano1, 7);
            EXPECT_EQ(w.ctl->Jugador.Vida, r.hitTaken ? 93 : 100);
            EXPECT_EQ(hurtSounds(w), r.hitTaken ? 1 : 0);
        }
        {
            PlayerWorld w;
            w.ctl->datosCombos.tiempoInvulnerable = r.left;
            // An ordinary push from one metre gives about 1 m/s, so 0.5 separates a push from
            // none.
            EXPECT_EQ(pushedFromBehind(w, msg::Empujar) > 0.5f, r.pushTaken);
        }
    }
}

TEST(PlayerDamage, KnockBackGrowsWithTheOffsetAndDoublesWhenStrong) {
    // Works out to 150000 × 0.0004 ÷ 60 = 1 m/s for a push from one metre away.
    const float base = 150000 * 0.02f * 0.02f / 60;  // FuerzaEmpuje × step × step ÷ mass per metre
    {
        PlayerWorld w;
        EXPECT_NEAR(pushedFromBehind(w, msg::Empujar), base, 0.15f * base);
    }
    {
        PlayerWorld w;
        // The tolerance stays at 15% of the single push, so the strong one must lie between 1.85
        // and 2.15 m/s.
        EXPECT_NEAR(pushedFromBehind(w, msg::Empujar2), 2 * base, 0.15f * base);
    }
}

TEST(PlayerDamage, HitsResetTheChainAndAHeavyOneGivesThreeSeconds) {
    PlayerWorld w;
    w.ctl->datosCombos.Combo = 2;
    engine::send(*w.player, msg::Dano2, 12);
    // Health, chain and invulnerable time change as the message arrives; only the animation needs
    // the frame that follows.
    EXPECT_EQ(w.ctl->Jugador.Vida, 88);
    EXPECT_EQ(w.ctl->datosCombos.Combo, 0);
    EXPECT_FLOAT_EQ(w.ctl->datosCombos.tiempoInvulnerable, 3.0f);
    w.step();
    EXPECT_EQ(w.state(), std::string(anim::Dano2));
    w.stepFor(1);
    engine::send(*w.player, msg::Dano2, 12);
    engine::send(*w.player, msg::Empujar, engine::Vec3{0, 0, -1});
    EXPECT_EQ(w.ctl->Jugador.Vida, 88) << "a second heavy hit 1 s later is ignored";
    // With the earlier frame and second, about 2.93 of the 3 s are now gone. Some 0.07 s is left,
    // just under the tenth that still blocks hits.
    w.stepFor(2 - 0.1 + PlayerWorld::kFrame);
    engine::send(*w.player, msg::Dano1, 5);
    EXPECT_EQ(w.ctl->Jugador.Vida, 83) << "hits count again at 0.1 s left";
}

// Hits and pushes are refused separately: only RecojerArma stops both, while in the other two
// states the fighter loses no health but is still moved.
TEST(PlayerDamage, StatesThatShrugOffHits) {
    struct Row {
        std::vector<std::string_view> triggers;
        std::string_view state;
        bool pushIgnored;
    };
    const Row rows[] = {
        {{anim::RecojerArma}, anim::RecojerArma, true},
        {{anim::GolpeEspecial}, anim::GolpeEspecial, false},
        {{anim::Muerto, anim::Vivo}, anim::Revivir, false},
    };
    for (const Row& r : rows) {
        for (const auto* m : {&msg::Dano1, &msg::Dano2}) {
            PlayerWorld w;
            for (std::string_view t : r.triggers) w.force(t);
            ASSERT_EQ(w.state(), std::string(r.state));
            engine::send(*w.player, *m, 20);
            SCOPED_TRACE(std::string(r.state) + " " + std::string(m->name));
            EXPECT_EQ(w.ctl->Jugador.Vida, 100);
            EXPECT_EQ(hurtSounds(w), 0);
            // Checked last because it runs frames. It also confirms that the Dano2 was wholly
            // refused: one that counted would have given three invulnerable seconds and blocked
            // this push.
            EXPECT_EQ(pushedFromBehind(w, msg::Empujar) < 0.5f, r.pushIgnored);
        }
    }
}

TEST(PlayerDamage, HealthBelowZeroStartsTheDeathOnTheNextFrame) {
    PlayerWorld w;
    w.ctl->Jugador.Vida = 10;
    engine::send(*w.player, msg::Dano1, 25);
    // Health is not held at zero: 10 - 25 stays -15.
    EXPECT_EQ(w.ctl->Jugador.Vida, -15);
    // The hit handler only lowers the health. The next frame notices it and ends vivo(), and the
    // animation follows one frame after that.
    EXPECT_TRUE(w.ctl->vivo());
    w.step();
    EXPECT_FALSE(w.ctl->vivo());
    w.step();
    EXPECT_EQ(w.state(), std::string(anim::Muerto));
    engine::send(*w.player, msg::Dano1, 25);
    engine::send(*w.player, msg::Dano2, 25);
    EXPECT_EQ(w.ctl->Jugador.Vida, -15);

    // The dead take no input and keep their last sight.
    const engine::Vec3 at = w.player->transform().position();
    // Stick and button are set directly so that a single frame sees both.
    w.rt.input.setAxis(game::input::Joystick, game::input::Vertical, 1);
    w.rt.input.pressButton(game::input::Attack);
    w.step();
    EXPECT_EQ(w.state(), std::string(anim::Muerto));
    EXPECT_NEAR(w.player->transform().position().z, at.z, 1e-3);
}

TEST(PlayerDamage, DeathEndsInAReviveAGameOverOrBoth) {
    struct Row {
        std::int32_t lives;
        bool revives;
        // What Usuario must receive, in order; an empty list means that nothing is reported.
        std::vector<std::string> reports;
        std::int32_t livesAfter;
    };
    // The last life gives both outcomes: the fighter revives with 0 lives left and the game over
    // is reported too. With 0 lives there is only the game over, and a negative count is neither
    // reported nor lowered further.
    const Row rows[] = {
        {2, true, {"ActualizarVidas"}, 1},
        {1, true, {"ActualizarVidas", "PlayerMuerto"}, 0},
        {0, false, {"PlayerMuerto"}, 0},
        {-1, false, {}, -1},
    };
    for (const Row& r : rows) {
        PlayerWorld w;
        w.ctl->Jugador.Vidas = r.lives;
        // Exactly 0 is enough to die.
        w.ctl->Jugador.Vida = 0;
        const std::string label = w.vidas->text;
        w.step();  // the death begins
        // Taken after the frame in which the death begins, since the six seconds run from there.
        const double died = w.rt.time.time;
        w.stepFor(6 - PlayerWorld::kFrame);
        SCOPED_TRACE(r.lives);
        EXPECT_TRUE(w.usuario->reports.empty()) << "nothing before the 6 s";
        w.step();
        std::vector<std::string> got;
        for (const auto& rep : w.usuario->reports) {
            got.push_back(rep.message);
            EXPECT_NEAR(rep.at - died, 6, 1e-6);
            // ActualizarVidas carries the count after the life was taken: 2 becomes 1.
            if (rep.message == "ActualizarVidas") { EXPECT_EQ(rep.vidas, r.livesAfter); }
        }
        EXPECT_EQ(got, r.reports);
        EXPECT_EQ(w.ctl->Jugador.Vidas, r.livesAfter);
        EXPECT_EQ(w.ctl->vivo(), r.revives);
        EXPECT_EQ(w.ctl->Jugador.Vida, r.revives ? 100 : 0);
        if (r.revives) {
            EXPECT_EQ(w.vidas->text, std::to_string(r.livesAfter));
            EXPECT_FLOAT_EQ(w.ctl->datosCombos.tiempoInvulnerable, 6.0f);
            // The revive has already restored health and vivo(), but the animation shows it one
            // frame later.
            w.step();
            EXPECT_EQ(w.state(), std::string(anim::Revivir));
        } else {
            EXPECT_EQ(w.vidas->text, label) << "the label is left as it was";
        }
    }
}

TEST(PlayerDamage, APausedGameClockHoldsTheDeathWait) {
    PlayerWorld w;
    w.ctl->Jugador.Vidas = 2;
    w.ctl->Jugador.Vida = 0;
    w.step();  // the death begins
    w.rt.time.timeScale = 0;
    // Longer than the whole wait, so a wait on real time would have ended here.
    w.stepFor(10);
    EXPECT_TRUE(w.usuario->reports.empty());
    EXPECT_FALSE(w.ctl->vivo());
    w.rt.time.timeScale = 1;
    // Nearly the full six seconds must still pass, which shows that the paused frames took nothing
    // off the wait.
    w.stepFor(6 - PlayerWorld::kFrame);
    EXPECT_FALSE(w.ctl->vivo()) << "only game time counts";
    w.step();
    EXPECT_TRUE(w.ctl->vivo());
    ASSERT_EQ(w.usuario->reports.size(), 1u);
    EXPECT_EQ(w.usuario->reports[0].vidas, 1);
}

// The fighter dies here without being hit, so no invulnerable time is running that could block the
// push.
TEST(PlayerDamage, ADeadFighterIsStillPushed) {
    PlayerWorld w;
    w.ctl->Jugador.Vida = 0;
    w.step();
    ASSERT_FALSE(w.ctl->vivo());
    EXPECT_GT(pushedFromBehind(w, msg::Empujar), 0.5f);
}

TEST(PlayerDamage, RealAmountsReachTheHitHandlersRoundedHalvesAwayFromZero) {
    // As the boss strikes: a real sent to the integer handlers.
    struct Row {
        const engine::Message<std::int32_t>* hit;
        float amount;
        std::int32_t health;
    };
    // 12.5 becomes 13 and leaves 87; rounding halves to the even number would take 12 and leave
    // 88. 12.49 does round down to 12.
    const Row rows[] = {{&msg::Dano1, 12.5f, 87}, {&msg::Dano1, 12.49f, 88}, {&msg::Dano2, 7.5f, 92}, {&msg::Dano2, 20.0f, 80}};
    for (const Row& r : rows) {
        PlayerWorld w;
        engine::send(*w.player, *r.hit, r.amount);
        SCOPED_TRACE(testing::Message() << r.hit->name << " " << r.amount);
        EXPECT_EQ(w.ctl->Jugador.Vida, r.health);
    }
}

TEST(PlayerDamage, RechargesStopAtTheirCeilings) {
    struct Row {
        std::int32_t health;
        std::int32_t plus;
        std::int32_t after;
    };
    // 90 + 30 stops at 100, while -20 + 30 gives 10, so the negative part is paid off first. No
    // frame runs in between, or the -20 would start a death.
    for (const Row& r : {Row{90, 30, 100}, Row{60, 30, 90}, Row{-20, 30, 10}}) {
        PlayerWorld w;
        w.ctl->Jugador.Vida = r.health;
        engine::send(*w.player, msg::RecargarVida, r.plus);
        EXPECT_EQ(w.ctl->Jugador.Vida, r.after);
    }
    struct Charge {
        float charge;
        float plus;
        float after;
    };
    // The charge also stops at 100, but it is a real number and keeps its fraction: 20 + 10.5 =
    // 30.5.
    for (const Charge& c : {Charge{80, 40, 100}, Charge{20, 10.5f, 30.5f}}) {
        PlayerWorld w;
        w.ctl->datoGolpeEspecial.CargaDePoder = c.charge;
        engine::send(*w.player, msg::RecargarPoder, c.plus);
        EXPECT_FLOAT_EQ(w.ctl->datoGolpeEspecial.CargaDePoder, c.after);
    }
}

TEST(PlayerDamage, TheHudShowsTheFightersValuesEveryFrame) {
    PlayerWorld w;
    w.ctl->Jugador.Vida = 64;
    w.ctl->datoGolpeEspecial.CargaDePoder = 37.5f;
    w.step();
    // The meters hold the raw points, not a share of the maximum.
    EXPECT_FLOAT_EQ(w.salud->value, 64);
    EXPECT_FLOAT_EQ(w.especial->value, 37.5f);
}

TEST(PlayerDamage, LivesLoadedBeforeTheCreationStepShowAsTheirSum) {
    engine::LogCapture log;
    PlayerWorld w(/*started=*/false);  // as the level does: the messages reach the fresh clone first
    engine::send(*w.player, msg::CargarVidasExtra, 2);
    engine::send(*w.player, msg::CargarVidas, 3);
    w.step();
    // The messages bring 2 + 3 = 5; the sixth life does not come from either of them.
    EXPECT_EQ(w.ctl->Jugador.Vidas, 6);
    EXPECT_EQ(w.vidas->text, "6");
    EXPECT_TRUE(log.contains("Vidas Extras Recibidas: 2"));
    EXPECT_TRUE(log.contains("Vidas Recibidas: 3"));
}

TEST(PlayerDamage, AStreetMissingWhatTheFighterLooksUpOnlyCostsLogLines) {
    // A bare GameWorld is used because PlayerWorld supplies the meters, label and Usuario whose
    // absence is tested here.
    testing_support::GameWorld g;
    auto& suelo = g.scene().createObject("Suelo");
    suelo.addComponent<engine::BoxCollider>()->size = {20, 1, 20};
    // Half the one-metre height below the origin, so the top of the floor lies at y = 0.
    suelo.getComponent<engine::BoxCollider>()->center = {0, -0.5f, 0};
    auto* ctl = g.spawn(PlayerWorld::kTemplate).getComponent<game::BeatEmUpPlayerV03>();
    // Shortened before the first frame, in which the length is complained about.
    ctl->datosCombos.tiempoPorLosCombos = {0};
    engine::LogCapture log;
    g.rt.run(1, PlayerWorld::kFrame);
    for (const char* line : {"no meter named 'MedidorDeSalud'", "no meter named 'MedidorDeGolpeEspecial'",
                             "no label named 'ContadorDeVidas'", "no object named 'Camara'",
                             "datosCombos.tiempoPorLosCombos needs 3 values, has 1"}) {
        EXPECT_EQ(log.count(line), 1) << line;
    }
    // The third hit needs element 2, which the one-value list lacks. Read as 0, it lets the press
    // at 0.5 s through, and the chain closes at 0.
    ctl->datosCombos.Combo = 2;
    ctl->datosCombos.tiempoCombo = 0.5f;
    g.rt.input.pressButton(game::input::Attack);
    g.rt.run(1, PlayerWorld::kFrame);
    EXPECT_EQ(ctl->datosCombos.Combo, 0) << "a missing threshold counts as 0";

    ctl->Jugador.Vidas = 0;
    ctl->Jugador.Vida = 0;
    // Seven seconds, enough for the six-second wait to end. With 0 lives the fighter then looks
    // for Usuario to report the game over, and the failed search is logged once.
    g.rt.run(7 * 64, PlayerWorld::kFrame);
    EXPECT_EQ(log.count("no object named 'Usuario'"), 1);
}
