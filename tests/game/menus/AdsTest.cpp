// The rewarded advert in the menu: the reward only for an advert watched to the end, the ids
// the service is asked for, and the real menu's advert button with the stand-in service.
#include "engine/ads/LocalAdvert.h"
#include "engine/ads/RewardedAds.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Label.h"
#include "game/menus/Anuncios.h"
#include "game/progress/DataAdministrador.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

using namespace game;
using engine::AdOutcome;
using testing_support::MenuWorld;

namespace {

// Remembers what it was asked to show and ends the advert when the test says so.
struct FakeAds : engine::RewardedAds {
    struct Asked {
        std::string gameId, placementId;
    };
    std::vector<Asked> asked;
    // The callback of the advert on show, or empty when none is open.
    Done pending;
    engine::AdSettings ajustes{"juego-de-ajustes", "colocacion-de-ajustes", 5, true};

    void show(engine::Scene&, const std::string& g, const std::string& p, Done done) override {
        asked.push_back({g, p});
        // The callback is kept, not called, so a test can look at the world while the advert is
        // still open.
        pending = std::move(done);
    }
    const engine::AdSettings& settings() const override { return ajustes; }
    void end(AdOutcome o) {
        // Taken out and cleared before the call, so a callback that opens another advert can store
        // its own pending without losing it. The explicit null is needed because a moved-from
        // std::function has an unspecified state.
        Done d = std::move(pending);
        pending = nullptr;
        if (d) d(o);
    }
};

// The anuncios text is spliced in among the fields of the Anuncios component, so unless it is
// empty it must end with a comma. The player starts with 40; the button sends MostrarAnuncio to
// its own object, and the reward is the AdsMoney message to Usuario.
std::string menu(const std::string& anuncios = "") {
    return R"({"name": "Usuario", "components": [
        {"type": "DataAdministrador", "CargarAlInicio": true, "DineroUI": "Dinero", "DGame": {"Dinero": 40, "NivelGrafico": 3}},
        {"type": "UsuarioSetup", "Menu": false}]},
      {"name": "Dinero", "layer": "UI", "components": [{"type": "Label"}]},
      {"name": "Anuncio", "layer": "UI", "position": [640, 360, 0], "components": [
        {"type": "Button", "onClick": [{"target": "Anuncio", "message": "MostrarAnuncio"}]},
        {"type": "Anuncios", "Usuario": "Usuario", )" +
           anuncios + R"( "Recompensa": [{"target": "Usuario", "message": "AdsMoney"}]}]})";
}

class Ads : public ::testing::Test {
protected:
    Ads() { world.rt.adverts = fake; }
    std::int32_t money() { return world.component<DataAdministrador>("Usuario").DGame.Dinero; }
    // Reads the file and not the component, so it shows what was really saved. The result is
    // dereferenced unchecked, so a saved game must already exist.
    std::int32_t savedMoney() { return fetch<DataGame>(saveGameFile(world.rt.dataFolder))->Dinero; }

    std::shared_ptr<FakeAds> fake = std::make_shared<FakeAds>();
    MenuWorld world;
};

}  // namespace

TEST_F(Ads, OnlyAnAdvertWatchedToTheEndPays) {
    struct Case {
        AdOutcome outcome;
        std::int32_t money;
    };
    for (const Case& c : {Case{AdOutcome::Watched, 140}, Case{AdOutcome::Skipped, 40}, Case{AdOutcome::Unavailable, 40}}) {
        MenuWorld fresh;
        // The one fake serves the three worlds in turn; end leaves pending empty, so the check for
        // a pending callback proves that this world's tap opened an advert.
        fresh.rt.adverts = fake;
        fresh.build(menu());
        fresh.tap("Anuncio");
        ASSERT_TRUE(fake->pending) << engine::toString(c.outcome);
        EXPECT_EQ(fresh.component<DataAdministrador>("Usuario").DGame.Dinero, 40);
        // Building the menu may log as well; clearing here leaves just what the outcome causes.
        fresh.log.clear();
        fake->end(c.outcome);
        EXPECT_EQ(fresh.component<DataAdministrador>("Usuario").DGame.Dinero, c.money);
        // The file must agree in the unpaid cases too, where it still holds the 40 from before the
        // advert.
        EXPECT_EQ(fetch<DataGame>(saveGameFile(fresh.rt.dataFolder))->Dinero, c.money);
        EXPECT_EQ(fresh.log.count("guardar"), c.outcome == AdOutcome::Watched ? 1 : 0);
        EXPECT_EQ(fresh.log.count("advert colocacion-de-ajustes: " + std::string(engine::toString(c.outcome))), 1);
    }
}

TEST_F(Ads, TwoWatchedAdvertsAddTwoHundred) {
    world.build(menu());
    for (int i = 0; i < 2; ++i) {
        // The second tap counts because the first advert has ended by then: 40 + 100 + 100 = 240.
        world.tap("Anuncio");
        fake->end(AdOutcome::Watched);
    }
    EXPECT_EQ(money(), 240);
    EXPECT_EQ(savedMoney(), 240);
    EXPECT_EQ(world.component<engine::Label>("Dinero").text, "40");  // AdsMoney leaves the label
}

TEST_F(Ads, OneAdvertAtATime) {
    world.build(menu());
    world.tap("Anuncio");
    // Dropped, since the first advert is still open; the tap after end opens the second one.
    world.tap("Anuncio");
    EXPECT_EQ(fake->asked.size(), 1u);
    fake->end(AdOutcome::Watched);
    world.tap("Anuncio");
    EXPECT_EQ(fake->asked.size(), 2u);
}

TEST_F(Ads, TheIdsComeFromTheSettingsUnlessTheSceneSetsThem) {
    world.build(menu());
    world.tap("Anuncio");
    ASSERT_EQ(fake->asked.size(), 1u);
    EXPECT_EQ(fake->asked[0].gameId, "juego-de-ajustes");
    EXPECT_EQ(fake->asked[0].placementId, "colocacion-de-ajustes");

    MenuWorld other;
    other.rt.adverts = fake;
    other.build(menu(R"("gameId": "juego-de-escena", "placementId": "otra",)"));
    other.tap("Anuncio");
    // Both worlds share the fake, so this request is the second in its list.
    ASSERT_EQ(fake->asked.size(), 2u);
    EXPECT_EQ(fake->asked[1].gameId, "juego-de-escena");
    EXPECT_EQ(fake->asked[1].placementId, "otra");
}

TEST_F(Ads, AnAdvertEndingAfterItsSceneIsGonePaysNothing) {
    world.build(menu());
    world.tap("Anuncio");
    // The component that asked for the advert goes with its scene, while the fake still holds its
    // callback; calling it late must neither pay nor touch what is gone.
    world.rt.loadSceneNow("Cinematica01");
    fake->end(AdOutcome::Watched);
    EXPECT_EQ(savedMoney(), 40);
}

// The shipped menu with the stand-in service from the shipped settings.
TEST(MenuAdvert, TheMenusButtonShowsTheStandInAndPaysWhenItRunsOut) {
    MenuWorld world;
    world.open("Menu");
    // The shipped menu decides the starting amount, so the checks below are relative to it.
    const std::int32_t before = world.component<DataAdministrador>("Usuario").DGame.Dinero;
    world.tap("Interfaz/ArribaDerecha/Anuncio");
    ASSERT_NE(world.scene().find(engine::LocalAdvert::kObjectName), nullptr);
    EXPECT_TRUE(world.rt.sound.muted());
    // Sixty frames for each second of the advert and two to spare: 5 seconds would make 302
    // frames.
    world.rt.run(static_cast<int>(engine::RewardedAds::of(world.rt).settings().standInSeconds * 60) + 2);
    EXPECT_EQ(world.scene().find(engine::LocalAdvert::kObjectName), nullptr);
    EXPECT_FALSE(world.rt.sound.muted());
    EXPECT_EQ(world.component<DataAdministrador>("Usuario").DGame.Dinero, before + 100);
    // In the shipped menu the label follows the reward, unlike in the small menu above, where it
    // keeps its old text.
    EXPECT_EQ(world.component<engine::Label>("Interfaz/ArribaDerecha/ContadorDeDinero").text, std::to_string(before + 100));

    world.tap("Interfaz/ArribaDerecha/Anuncio");
    world.rt.run(30);
    world.tap(std::string("LocalAdvert/") + std::string(engine::LocalAdvert::kCloseName));
    // Runs on after the early close to show that no payment arrives late; the total still holds
    // the first reward alone.
    world.rt.run(400);
    EXPECT_EQ(world.component<DataAdministrador>("Usuario").DGame.Dinero, before + 100);
}
