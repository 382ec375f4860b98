// Each level's HUD is heard: the health and charge bars chime as a pickup fills them and the
// money counter clinks as coins come in; the level setting itself up is silent.
#include "engine/ui/Label.h"
#include "engine/ui/Meter.h"
#include "game/contract/Names.h"
#include "game/player/BeatEmUpPlayerV03.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HudSounds : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        world.rt.dataFolder = data.path();
        ASSERT_TRUE(world.rt.loadSceneNow(GetParam()));
        world.runFor(1);
        player = world.scene().findWithTag(game::tags::Player);
        ASSERT_NE(player, nullptr);
    }
    template <class W>
    W& widget(std::string_view name) { return *world.scene().find(name)->getComponent<W>(); }
    /// A pickup dropped at the fighter's feet, taken as it would be in play.
    void drop(const char* pickup) {
        world.spawn(std::string("templates/") + pickup + ".json", player->transform().position());
        world.runFor(0.5f);
    }
    testing_support::TempFolder data;
    testing_support::GameWorld world;
    engine::GameObject* player = nullptr;
};

}  // namespace

TEST_P(HudSounds, PickupsAreHeardThroughTheBarsAndTheMoneyCounter) {
    auto& salud = widget<engine::Meter>(game::objects::MedidorDeSalud);
    auto& carga = widget<engine::Meter>(game::objects::MedidorDeGolpeEspecial);
    auto& dinero = widget<engine::Label>("ContadorDeDinero");
    EXPECT_EQ(salud.voice().playCount() + carga.voice().playCount() + dinero.voice().playCount(), 0)
        << "the level filling in its HUD is silent";
    auto* ctl = player->getComponent<game::BeatEmUpPlayerV03>();
    ctl->Jugador.Vida = 40;
    ctl->datoGolpeEspecial.CargaDePoder = 0;
    world.runFor(0.1f);
    EXPECT_EQ(salud.voice().playCount(), 0) << "losing health is not a chime";
    drop("PickupVida");
    EXPECT_EQ(salud.voice().playCount(), 1);
    drop("PickupPoder");
    EXPECT_EQ(carga.voice().playCount(), 1);
    const std::string before = dinero.text;
    drop("PickupDinero");
    EXPECT_NE(dinero.text, before);
    EXPECT_EQ(dinero.voice().playCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, HudSounds, testing::Values("Nivel01", "Nivel02", "Nivel03", "Nivel04"));
