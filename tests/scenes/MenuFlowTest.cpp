// The whole game from the start scene, played through the real buttons where they are on the
// canvas: the advert, the shop, choosing a fighter, the settings, the story, the first level
// with the chosen fighter and its lives, out through its pause panel, and back from the last
// story page to the menu with the money kept.
#include "engine/ads/RewardedAds.h"
#include "engine/core/Send.h"
#include "engine/ui/Label.h"
#include "game/contract/Names.h"
#include "game/menus/CinematicaPaginas.h"
#include "game/player/BeatEmUpPlayerV03.h"
#include "game/menus/UsuarioSetup.h"
#include "game/progress/DataAdministrador.h"
#include "game/progress/ID_Personaje.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <nlohmann/json.hpp>

using namespace game;
using testing_support::MenuWorld;

namespace {

class MenuFlow : public ::testing::Test {
protected:
    std::string money() { return world.component<engine::Label>("Interfaz/ArribaDerecha/ContadorDeDinero").text; }
    std::string shownFighter() { return world.component<UsuarioSetup>("Usuario").modelo()->gameObject().name; }
    std::string fighterName() { return world.component<engine::Label>("Interfaz/Seleccion/NombrePersonaje").text; }
    void watchAdvert() {
        world.tap("Interfaz/ArribaDerecha/Anuncio");
        world.rt.run(static_cast<int>(engine::RewardedAds::of(world.rt).settings().standInSeconds * 60) + 2);
    }
    void turnAllPages() {
        const auto count = world.component<CinematicaPaginas>("Historia").Paginas.size();
        for (std::size_t i = 0; i < count; ++i) world.tap("Interfaz/Abajo/Siguiente");
        world.rt.run(31);
    }

    MenuWorld world;
};

std::string startScene() {
    std::ifstream in(std::string(CALLEJON_SOURCE_ASSETS) + "/settings.json");
    return nlohmann::json::parse(in).value("startScene", "");
}

}  // namespace

TEST_F(MenuFlow, FromTheMenuThroughTheShopAndTheStoryIntoTheFirstLevelAndBack) {
    ASSERT_EQ(startScene(), "Menu");
    world.open("Menu");
    EXPECT_EQ(money(), "100");
    EXPECT_EQ(shownFighter(), "Modelo01(Clone)");
    EXPECT_EQ(fighterName(), "Toño");
    EXPECT_FALSE(world.object("Interfaz/Tienda/Personaje01/Comprar").activeSelf());  // owned from the start

    // Not enough money for Chispa: the press is ignored.
    world.tap("Interfaz/Tienda/Personaje02/Comprar");
    EXPECT_EQ(money(), "100");
    watchAdvert();
    watchAdvert();
    EXPECT_EQ(money(), "300");

    world.tap("Interfaz/Tienda/Personaje02/Comprar");
    EXPECT_EQ(money(), "0");
    EXPECT_TRUE(world.object("Interfaz/Tienda/Personaje02/Seleccionar").activeSelf());
    world.tap("Interfaz/Tienda/Personaje02/Seleccionar");
    world.rt.run(1);
    EXPECT_EQ(world.scene().name(), "Menu");  // opened again on the new choice
    EXPECT_EQ(shownFighter(), "Modelo02(Clone)");
    EXPECT_EQ(fighterName(), "Chispa");
    EXPECT_TRUE(world.object("Interfaz/Tienda/Personaje02/Seleccionar").activeSelf());
    EXPECT_EQ(fetch<DataGame>(saveGameFile(world.rt.dataFolder)), (DataGame{0, 1, 3, 0, 3}));

    world.tap("Interfaz/ArribaDerecha/Ajustes");
    ASSERT_EQ(world.scene().name(), "Ajustes");
    world.tap("Interfaz/Arriba/Calidad1");
    EXPECT_EQ(world.rt.quality(), 1);
    world.tap("Interfaz/ArribaIzquierda/Volver");
    ASSERT_EQ(world.scene().name(), "Menu");
    EXPECT_EQ(world.rt.quality(), 1);
    EXPECT_EQ(money(), "0");

    world.tap("Interfaz/Jugar/BotonJugar");
    ASSERT_EQ(world.scene().name(), "Cinematica01");
    turnAllPages();
    ASSERT_EQ(world.scene().name(), "Nivel01");
    world.runFor(1);

    // Level 1 brings the chosen fighter with its own life and the three the menu stored.
    engine::GameObject* fighter = world.scene().findWithTag(tags::Player);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->name, "Jugador02(Clone)");
    EXPECT_EQ(fighter->getComponent<BeatEmUpPlayerV03>()->Jugador.Vidas, 4);
    EXPECT_EQ(world.component<engine::Label>("Interfaz/HUDArribaIzquierda/ContadorDeVidas").text, "4");
    EXPECT_EQ(world.component<engine::Label>("Interfaz/HUDArribaDerecha/ContadorDeDinero").text, "0");
    EXPECT_EQ(world.rt.quality(), 1);

    // Out through the pause panel's "Menú": the stopped clock comes along and the menu starts it.
    world.tap("Interfaz/HUDArribaDerecha/BotonPausa");
    ASSERT_TRUE(world.object("Interfaz/PanelPausa").activeSelf());
    world.tap("Interfaz/PanelPausa/BotonMenu");
    ASSERT_EQ(world.scene().name(), "Menu");
    EXPECT_EQ(world.rt.time.timeScale, 1);
    EXPECT_EQ(money(), "0");

    // A level left while paused by other means keeps its clock stopped until the menu.
    world.rt.time.timeScale = 0;
    world.open("Menu");
    EXPECT_EQ(world.rt.time.timeScale, 1);

    // The last story page leads home.
    world.open("Cinematica05");
    turnAllPages();
    ASSERT_EQ(world.scene().name(), "Menu");
    EXPECT_EQ(money(), "0");
    EXPECT_EQ(shownFighter(), "Modelo02(Clone)");
    EXPECT_EQ(fetch<DataGame>(saveGameFile(world.rt.dataFolder))->Vidas, 3);
}

TEST_F(MenuFlow, TheArrowsTurnTheModelOnTheStage) {
    world.open("Menu");
    engine::Transform& model = *world.component<UsuarioSetup>("Usuario").modelo();
    const engine::Vec3 before = model.rotation() * engine::Vec3{0, 0, 1};
    world.press("Interfaz/Seleccion/FlechaDerecha");
    world.runFor(0.9f);
    world.release("");
    const engine::Vec3 after = model.rotation() * engine::Vec3{0, 0, 1};
    EXPECT_LT(glm::dot(before, after), 0.2f);  // turned about 90 degrees
}

TEST_F(MenuFlow, QuitAsksTheAppToStop) {
    world.open("Menu");
    world.tap("Interfaz/ArribaDerecha/Salir");
    EXPECT_TRUE(world.rt.quitRequested());
}

// Every fighter the shop sells has a purchase file of its own and a model and a name on the
// stage: no entry shares its object's name with another, and no id falls back to fighter 0.
TEST_F(MenuFlow, EveryShopEntryHasItsOwnFileAndAModelAndNameOnTheStage) {
    world.open("Menu");
    std::set<std::string> names;
    std::set<std::int32_t> ids;
    for (const auto& o : world.scene().objects())
        if (const auto* entry = o->getComponent<ID_Personaje>()) {
            EXPECT_TRUE(names.insert(o->name).second) << o->name;
            EXPECT_TRUE(ids.insert(entry->PeronajeID).second) << o->name;
        }
    ASSERT_GE(ids.size(), 3u);
    for (std::int32_t id : ids) {
        world.log.clear();
        engine::sendByName(world.object("Usuario"), "SetStart", id);
        EXPECT_EQ(world.component<UsuarioSetup>("Usuario").PersonajeSeleccionado, id);
        EXPECT_FALSE(world.log.contains("has no display model")) << id;
        EXPECT_FALSE(fighterName().empty()) << id;
    }
}
