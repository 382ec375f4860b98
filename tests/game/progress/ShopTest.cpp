// The menu's data manager and the fighter shop on real files: buying at the money limits,
// owned-from-start entries, purchase files read back, what each press writes, and the save
// the menu makes when it opens.
#include "engine/ui/Label.h"
#include "game/progress/DataAdministrador.h"
#include "game/progress/ID_Personaje.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

using namespace game;
using testing_support::MenuWorld;
namespace fs = std::filesystem;

namespace {

// The highest amount of money the 32-bit field can hold, used to check that sums stop there.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A menu with one fighter for sale. The numbers are picked to show change: the fighter's id is 1
// while the selected one is 0, and lives default to 7 while a save writes 3. The two buttons send
// Comprar and Seleccionar to the entry, so a tap goes the same way as a player's press.
std::string shop(std::int32_t money, std::int32_t price, bool owned, std::int32_t lives = 7) {
    return R"({"name": "Usuario", "components": [
                {"type": "DataAdministrador", "CargarAlInicio": true, "DineroUI": "Dinero",
                 "DGame": {"Dinero": )" +
           std::to_string(money) + R"(, "PSeleccionado": 0, "NivelGrafico": 2,
                           "VidasExtra": 1, "Vidas": )" +
           std::to_string(lives) + R"(}},
                {"type": "UsuarioSetup", "Menu": false}]},
             {"name": "Dinero", "layer": "UI", "components": [{"type": "Label"}]},
             {"name": "Tienda01", "components": [{"type": "ID_Personaje", "PeronajeID": 1,
                "CostoPersonaje": )" +
           std::to_string(price) + R"(, "PersonajeFueComprado": )" + (owned ? "true" : "false") + R"(,
                "ComprarBoton": "Tienda01/Comprar", "ComprarTexto": "Tienda01/Comprar/Texto",
                "SeleccionarBoton": "Tienda01/Elegir", "DataG": "Usuario", "CargarAlInicio": true}],
              "children": [
                {"name": "Comprar", "layer": "UI", "components": [{"type": "Button",
                   "onClick": [{"target": "Tienda01", "message": "Comprar"}]}],
                 "children": [{"name": "Texto", "layer": "UI", "components": [{"type": "Label"}]}]},
                {"name": "Elegir", "layer": "UI", "components": [{"type": "Button",
                   "onClick": [{"target": "Tienda01", "message": "Seleccionar"}]}]}]})";
}

class Shop : public ::testing::Test {
protected:
    DataAdministrador& data() { return world.component<DataAdministrador>("Usuario"); }
    ID_Personaje& entry() { return world.component<ID_Personaje>("Tienda01"); }
    bool buyShown() { return world.object("Tienda01/Comprar").activeSelf(); }
    bool selectShown() { return world.object("Tienda01/Elegir").activeSelf(); }
    DataGame saved() { return fetch<DataGame>(saveGameFile(world.rt.dataFolder)).value(); }
    // Names of everything directly in the data folder. Tests compare the whole set, so an
    // unexpected extra file fails them as well as a missing one.
    std::set<std::string> files() {
        std::set<std::string> out;
        for (const auto& e : fs::directory_iterator(world.data.path())) out.insert(e.path().filename().string());
        return out;
    }
    MenuWorld world;
};

struct Purchase {
    const char* name;
    std::int32_t money, price;
    bool bought;
    std::int32_t moneyAfter;
};
// Found by GoogleTest through the type's namespace, so that a failing row is shown by its
// description and not as raw bytes.
void PrintTo(const Purchase& p, std::ostream* os) { *os << p.name; }

// Shop is already a test fixture, so only the parameter interface is added. TestWithParam would
// bring in a second ::testing::Test base.
class ShopPurchase : public Shop, public ::testing::WithParamInterface<Purchase> {};

// The rows fix the rule for buying: there must be some money, and at least the price. At price
// 300, 299 is refused and 300 leaves 0. With no money even a price of 0 is refused, while 50 buys
// the same free fighter. Price -10 at the top would give ten more than the type can hold, so the
// result stays at the top.
const Purchase kPurchases[] = {
    {"no money buys nothing even at price 0", 0, 0, false, 0},
    {"no money, priced", 0, 300, false, 0},
    {"one short of the price", 299, 300, false, 299},
    {"exactly the price leaves 0", 300, 300, true, 0},
    {"more than the price", 1000, 300, true, 700},
    {"free fighter with some money", 50, 0, true, 50},
    {"a negative price stops at the top", kMax, -10, true, kMax},
};

}  // namespace

TEST_P(ShopPurchase, BuysOnlyWithEnoughMoney) {
    const Purchase& p = GetParam();
    world.build(shop(p.money, p.price, false));
    // Opening the menu has already saved once; that line must not count as one of the purchase's
    // writes.
    world.log.clear();
    world.tap("Tienda01/Comprar");

    EXPECT_EQ(data().DGame.Dinero, p.moneyAfter);
    EXPECT_EQ(entry().PersonajeFueComprado, p.bought);
    EXPECT_EQ(buyShown(), !p.bought);
    EXPECT_EQ(selectShown(), p.bought);
    EXPECT_EQ(world.exists("Tienda01.Data"), p.bought);
    // There is a file to read even after a refusal, since opening the menu wrote it. It then still
    // holds the money the player started with.
    EXPECT_EQ(saved().Dinero, p.moneyAfter);
    EXPECT_EQ(world.component<engine::Label>("Dinero").text, std::to_string(p.bought ? p.moneyAfter : p.money));
    // A purchase writes two files, the entry's own and the saved game with the new amount. A
    // refusal writes neither.
    EXPECT_EQ(world.log.count("guardar"), p.bought ? 2 : 0);
    if (p.bought) {
        EXPECT_EQ(fetch<Compra>(*purchaseFile(world.rt.dataFolder, "Tienda01")), (Compra{1, true}));
    }
}
// No name function is given because the descriptions contain spaces, which GoogleTest does not
// allow in test names. The rows are numbered instead.
INSTANTIATE_TEST_SUITE_P(Table, ShopPurchase, ::testing::ValuesIn(kPurchases));

TEST_F(Shop, TheBuyCaptionShowsThePrice) {
    world.build(shop(0, 300, false));
    EXPECT_EQ(world.component<engine::Label>("Tienda01/Comprar/Texto").text, "Comprar por 300$");
}

TEST_F(Shop, OpeningTheMenuWritesTheSavedGameOnceWithThreeLives) {
    world.build(shop(120, 300, false, 7));
    EXPECT_EQ(world.log.count("guardar"), 1);
    // The scene's values come back in field order, except for lives: 7 in the scene, 3 in the
    // file.
    EXPECT_EQ(saved(), (DataGame{120, 0, 2, 1, 3}));
    EXPECT_EQ(data().DGame.Vidas, 7);  // only the written copy has 3
    EXPECT_EQ(world.rt.quality(), 2);
    EXPECT_EQ(world.component<engine::Label>("Dinero").text, "120");
}

// The order matters: the file is read before the opening save. Were it written first, the stored
// 900 would be lost to the scene's 120. The single life from the file stays in memory, and the
// file is rewritten with 3.
TEST_F(Shop, OpeningReadsTheSavedGameFirst) {
    store(DataGame{900, 2, 4, 0, 1}, saveGameFile(world.rt.dataFolder));
    world.build(shop(120, 300, false));
    EXPECT_EQ(data().DGame, (DataGame{900, 2, 4, 0, 1}));
    EXPECT_EQ(saved().Vidas, 3);
    EXPECT_EQ(world.rt.quality(), 4);
}

TEST_F(Shop, AnEntryOwnedFromTheStartShowsSelectAndWritesNothing) {
    world.build(shop(500, 300, true));
    EXPECT_FALSE(buyShown());
    EXPECT_TRUE(selectShown());
    // Thirty frames give a late write the chance to show up. The one file in the folder is the
    // saved game from opening the menu.
    world.rt.run(30);
    EXPECT_FALSE(world.exists("Tienda01.Data"));
    EXPECT_EQ(files(), (std::set<std::string>{"DataAdministrador.Data"}));
}

TEST_F(Shop, LoadTakesTheIdAndTheOwnedFlagFromThePurchaseFile) {
    // The stored record disagrees with the scene on both points, id 2 against 1 and owned against
    // not owned, so the checks show that the file wins. No saved game is stored, which leaves the
    // entry's load as the only one to log.
    store(Compra{2, true}, *purchaseFile(world.rt.dataFolder, "Tienda01"));
    world.log.clear();
    world.build(shop(0, 300, false));
    EXPECT_EQ(entry().PeronajeID, 2);
    EXPECT_TRUE(entry().PersonajeFueComprado);
    EXPECT_TRUE(selectShown());
    // The shop entry's fetch says "cargar" without the path.
    EXPECT_EQ(world.log.count("cargar"), 1);
    EXPECT_FALSE(world.log.contains("Tienda01.Data"));
}

TEST_F(Shop, PurchaseThenSelectionWriteTheirFilesAndNothingElse) {
    world.build(shop(400, 300, false));
    world.tap("Tienda01/Comprar");
    EXPECT_EQ(files(), (std::set<std::string>{"DataAdministrador.Data", "Tienda01.Data"}));
    const std::string compra = world.text(world.data / "Tienda01.Data");

    world.log.clear();
    world.tap("Tienda01/Elegir");
    // Buying left 400 - 300 = 100, and selecting changed PSeleccionado from 0 to the entry's id,
    // 1.
    EXPECT_EQ(saved(), (DataGame{100, 1, 2, 1, 3}));
    // Comparing the purchase file's text would miss a rewrite with the same contents. The single
    // write in the log rules that out, as the saved game has changed.
    EXPECT_EQ(world.log.count("guardar"), 1);
    EXPECT_EQ(world.text(world.data / "Tienda01.Data"), compra);
    EXPECT_EQ(files(), (std::set<std::string>{"DataAdministrador.Data", "Tienda01.Data"}));
}

TEST_F(Shop, TwoRewardsAddTwoHundredAndWriteTwiceWithoutTouchingTheLabel) {
    // 150 below the top leaves room for one reward of 100 but not for two: the first gives kMax -
    // 50, and the second would pass the limit by 50.
    world.build(shop(kMax - 150, 300, false));
    world.log.clear();
    data().AdsMoney();
    EXPECT_EQ(data().DGame.Dinero, kMax - 50);
    data().AdsMoney();
    EXPECT_EQ(data().DGame.Dinero, kMax);  // stops at the top instead of wrapping round
    EXPECT_EQ(world.log.count("guardar"), 2);
    EXPECT_EQ(saved().Dinero, kMax);
    // A reward changes the money and the file but not the caption, which still shows the starting
    // amount. Whoever gives a reward has to call ActualizarDinero for the player to see it.
    EXPECT_EQ(world.component<engine::Label>("Dinero").text, std::to_string(kMax - 150));
    data().ActualizarDinero();
    EXPECT_EQ(world.component<engine::Label>("Dinero").text, std::to_string(kMax));
}

TEST_F(Shop, TwoOrdinaryRewardsAddTwoHundred) {
    world.build(shop(40, 300, false));
    data().AdsMoney();
    data().AdsMoney();
    EXPECT_EQ(saved().Dinero, 240);
}

// The log is not cleared after building, so a save at opening would be counted here.
TEST_F(Shop, WithoutCargarAlInicioTheMenuReadsAndWritesNothing) {
    world.build(R"({"name": "Usuario", "components": [
        {"type": "DataAdministrador", "CargarAlInicio": false, "DGame": {"Dinero": 5}},
        {"type": "UsuarioSetup", "Menu": false}]})");
    EXPECT_FALSE(world.exists("DataAdministrador.Data"));
    EXPECT_EQ(world.log.count("guardar"), 0);
}

// The file is named after the entry's object alone, so two entries on objects of one name
// (under different parents) keep one purchase between them.
TEST_F(Shop, TwoEntriesOnObjectsOfOneNameShareTheirPurchaseFile) {
    world.build(R"({"name": "Usuario", "components": [
        {"type": "DataAdministrador", "CargarAlInicio": true, "DGame": {"Dinero": 1000}},
        {"type": "UsuarioSetup", "Menu": false}]},
      {"name": "Arriba", "children": [{"name": "Tienda", "components": [{"type": "ID_Personaje",
        "PeronajeID": 1, "CostoPersonaje": 300, "PersonajeFueComprado": false, "DataG": "Usuario", "CargarAlInicio": true}]}]},
      {"name": "Abajo", "children": [{"name": "Tienda", "components": [{"type": "ID_Personaje",
        "PeronajeID": 2, "CostoPersonaje": 100, "PersonajeFueComprado": false, "DataG": "Usuario", "CargarAlInicio": true}]}]})");
    // Called directly because these entries have no buttons to tap.
    world.component<ID_Personaje>("Arriba/Tienda").Comprar();
    EXPECT_EQ(files(), (std::set<std::string>{"DataAdministrador.Data", "Tienda.Data"}));

    ID_Personaje& otra = world.component<ID_Personaje>("Abajo/Tienda");
    // The second entry found no file when the scene was built, so it has to load again. It then
    // takes over the first one's record: its id turns from 2 to 1 and it counts as owned, although
    // its price of 100 was not paid.
    otra.Load();
    EXPECT_EQ(otra.PeronajeID, 1);
    EXPECT_TRUE(otra.PersonajeFueComprado);
}
