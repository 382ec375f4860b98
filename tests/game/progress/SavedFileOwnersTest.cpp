// What each owner of a saved file writes to the debug log when it stores or fetches, line by
// line: "guardar" and the path, "cargar" and the path, the shop entry's "cargar" alone, and
// nothing at all for a fetch that finds no file.
#include "engine/core/Send.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace game;
using testing_support::MenuWorld;

namespace {

const char* kOwners = R"(
    {"name": "Usuario", "components": [
        {"type": "DataAdministrador", "CargarAlInicio": false, "DGame": {"Dinero": 1000, "NivelGrafico": 3}},
        {"type": "UsuarioSetup", "Menu": false}]},
    {"name": "Tienda", "components": [{"type": "ID_Personaje", "PeronajeID": 1, "CostoPersonaje": 100,
        "PersonajeFueComprado": false, "DataG": "Usuario", "CargarAlInicio": false}]},
    {"name": "Calidad", "components": [{"type": "Calidad", "DataGame": "Usuario"}]},
    {"name": "Joystick", "layer": "UI"},
    {"name": "Botones", "layer": "UI"},
    {"name": "Controles", "components": [{"type": "AjustesControles", "Joy": "Joystick", "Btns": "Botones",
        "editar": false, "CargarAlInicio": false}]})";

std::string gamePath() { return saveGameFile().string(); }
std::string shopPath() { return purchaseFile("Tienda")->string(); }
std::string layoutPath() { return controlLayoutFile().string(); }

void storeGame() { store(DataGame{5, 0, 2, 0, 3}, saveGameFile()); }
void storeShop() { store(Compra{1, true}, *purchaseFile("Tienda")); }
void storeLayout() { store(DataControles{1, 2, 0, 1, -1, 2, 0, 1}, controlLayoutFile()); }
void nothing() {}

struct Owner {
    const char* name;
    std::function<void()> before;  ///< files that exist when the handler runs
    const char* object;
    const char* handler;
    std::function<std::vector<std::string>()> lines;
};
void PrintTo(const Owner& o, std::ostream* os) { *os << o.name; }

using Lines = std::vector<std::string>;

const Owner kOwnersTable[] = {
    {"menu Save", nothing, "Usuario", "Save", [] { return Lines{"guardar", gamePath()}; }},
    {"menu Load", storeGame, "Usuario", "Load", [] { return Lines{"cargar", gamePath()}; }},
    {"menu Load, no file", nothing, "Usuario", "Load", [] { return Lines{}; }},
    {"advert reward", nothing, "Usuario", "AdsMoney", [] { return Lines{"guardar", gamePath()}; }},
    {"shop Save", nothing, "Tienda", "Save", [] { return Lines{"guardar", shopPath()}; }},
    {"shop Load: the word alone", storeShop, "Tienda", "Load", [] { return Lines{"cargar"}; }},
    {"shop Load, no file", nothing, "Tienda", "Load", [] { return Lines{}; }},
    {"purchase: the entry, then the game", nothing, "Tienda", "Comprar",
     [] { return Lines{"guardar", shopPath(), "guardar", gamePath()}; }},
    {"selection", nothing, "Tienda", "Seleccionar", [] { return Lines{"guardar", gamePath()}; }},
    {"a graphics level", nothing, "Calidad", "GraficosMuyAltos", [] { return Lines{"guardar", gamePath()}; }},
    {"layout Save", nothing, "Controles", "Save", [] { return Lines{"guardar", layoutPath()}; }},
    {"layout Load", storeLayout, "Controles", "Load", [] { return Lines{"cargar", layoutPath()}; }},
    {"layout Load, no file", nothing, "Controles", "Load", [] { return Lines{}; }},
};

class SavedFileOwner : public ::testing::TestWithParam<Owner> {};

} // namespace

TEST_P(SavedFileOwner, PrintsExactlyItsLines) {
    const Owner& o = GetParam();
    MenuWorld world;
    world.build(kOwners);
    o.before();
    world.log.clear();
    engine::sendByName(world.object(o.object), o.handler);
    EXPECT_EQ(world.log.lines(), o.lines());
}
INSTANTIATE_TEST_SUITE_P(Table, SavedFileOwner, ::testing::ValuesIn(kOwnersTable));

TEST(SavedFileOwners, OpeningTheMenuReadsThenWritesTheSavedGame) {
    MenuWorld world;
    storeGame();
    world.log.clear();
    world.build(R"({"name": "Usuario", "components": [
        {"type": "DataAdministrador", "CargarAlInicio": true, "DGame": {"Dinero": 1}},
        {"type": "UsuarioSetup", "Menu": false}]})");
    EXPECT_EQ(world.log.lines(), (Lines{"cargar", gamePath(), "guardar", gamePath()}));
}
