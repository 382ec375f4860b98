// Whole numbers from scenes and saved files at the 32-bit limits: lives, health, damage, a
// weapon's uses and a door's health stop at the limits instead of wrapping round, and a count
// of lives below 0 handed over by the level is taken as 0 (the fighter would otherwise never
// reach the 0 that ends the game). The sanitizer build turns any overflow here into a failure.
#include "game/contract/Names.h"
#include "game/levels/ObjetoDestruible.h"
#include "game/player/Arma.h"
#include "tests/game/player/PlayerWorld.h"

#include <gtest/gtest.h>

#include <limits>

using namespace player_tests;
namespace msg = game::msg;
using L = std::numeric_limits<std::int32_t>;

TEST(StoredIntegers, LivesHandedOverByTheLevelStopAtTheLimitsAndNeverGoBelowZero) {
    struct Row {
        std::int32_t own, extra, carried, after;
    };
    const Row rows[] = {
        {1, 2, 3, 6},
        {1, L::max(), L::max(), L::max()},
        {L::max(), 1, 0, L::max()},
        {1, L::min(), L::min(), 0},
        {2, -1, 0, 1},
        {0, -5, 2, 2},
        {-3, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.own << " " << r.extra << " " << r.carried);
        PlayerWorld w(/*started=*/false);
        w.ctl->Jugador.Vidas = r.own;
        engine::send(*w.player, msg::CargarVidasExtra, r.extra);
        engine::send(*w.player, msg::CargarVidas, r.carried);
        w.step();
        EXPECT_EQ(w.ctl->Jugador.Vidas, r.after);
        EXPECT_EQ(w.vidas->text, std::to_string(r.after));
    }
}

TEST(StoredIntegers, HitsAndRechargesOnHealthStopAtTheLimits) {
    struct Row {
        const engine::Message<std::int32_t>* message;
        std::int32_t health, amount, after;
    };
    const Row rows[] = {
        {&msg::Dano1, 100, L::max(), 100 - L::max()},
        {&msg::Dano1, 100, -L::max(), L::max()},
        {&msg::Dano2, 50, L::min(), L::max()},
        {&msg::RecargarVida, 90, L::max(), 100},
        {&msg::RecargarVida, -5, L::min(), L::min()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.message->name << " " << r.health << " " << r.amount);
        PlayerWorld w;
        w.ctl->Jugador.Vida = r.health;
        w.ctl->datosCombos.tiempoInvulnerable = 0;
        engine::send(*w.player, *r.message, r.amount);
        EXPECT_EQ(w.ctl->Jugador.Vida, r.after);
    }
}

TEST(StoredIntegers, AWeaponWithNoUsesLeftAtTheLowerLimitBreaksOnItsNextHit) {
    PlayerWorld w;
    engine::GameObject& tubo = w.spawn("templates/Tubo.json", {3, 0.03f, 3}, 90);
    auto* arma = tubo.getComponent<game::Arma>();
    ASSERT_NE(arma, nullptr);
    arma->vidaArma = L::min();
    engine::send(tubo, msg::DanoArma);
    EXPECT_EQ(arma->vidaArma, L::min());
    EXPECT_TRUE(arma->ArmaRota);
}

TEST(StoredIntegers, ADoorAtTheLowerLimitTakesAHitWithoutWrappingToFullHealth) {
    PlayerWorld w;
    engine::GameObject& puerta = w.scene().createObject("Puerta");
    auto* d = puerta.addComponent<game::ObjetoDestruible>();
    d->Vida = L::min() + 1;
    d->Destructible = true;
    engine::send(puerta, msg::Dano1, L::max());
    EXPECT_EQ(d->Vida, L::min());
}
