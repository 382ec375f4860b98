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

// CargarAlInicio is false throughout, so these components do not load while the world is built and
// a row's handler decides what is fetched. The 1000 of Dinero covers the CostoPersonaje of 100,
// which lets the purchase row go through. References such as "DataG": "Usuario" are given by
// object name.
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

using Folder = const std::filesystem::path&;  // the world's data folder

// These three build the expected paths with the game's own functions, so the table checks which
// path is printed; the spelling of the paths is covered by the file name tests.
std::string gamePath(Folder d) { return saveGameFile(d).string(); }
// The entry's file is named after its object, so this must match the "Tienda" object in kOwners.
std::string shopPath(Folder d) { return purchaseFile(d, "Tienda")->string(); }
std::string layoutPath(Folder d) { return controlLayoutFile(d).string(); }

// These put a file in place for the Load rows. Each store also logs its own "guardar", which the
// test clears before the handler runs.
void storeGame(Folder d) { store(DataGame{5, 0, 2, 0, 3}, saveGameFile(d)); }
void storeShop(Folder d) { store(Compra{1, true}, *purchaseFile(d, "Tienda")); }
void storeLayout(Folder d) { store(DataControles{1, 2, 0, 1, -1, 2, 0, 1}, controlLayoutFile(d)); }
void nothing(Folder) {}

// One row: send handler to object once the files from before exist, then compare the whole log
// with lines.
struct Owner {
    const char* name;
    std::function<void(Folder)> before;  ///< files that exist when the handler runs
    const char* object;
    const char* handler;
    // A function rather than a fixed list, because the paths depend on a data folder that exists
    // only once the world is made.
    std::function<std::vector<std::string>(Folder)> lines;
};
// gtest finds this by argument lookup and shows the row's name in a failure instead of the raw
// bytes of the struct.
void PrintTo(const Owner& o, std::ostream* os) { *os << o.name; }

using Lines = std::vector<std::string>;

// Order inside a row's list matters because whole logs are compared: Comprar must log four lines,
// the shop entry's pair before the game's pair. An empty list means the handler must print nothing
// at all.
const Owner kOwnersTable[] = {
    {"menu Save", nothing, "Usuario", "Save", [](Folder d) { return Lines{"guardar", gamePath(d)}; }},
    {"menu Load", storeGame, "Usuario", "Load", [](Folder d) { return Lines{"cargar", gamePath(d)}; }},
    {"menu Load, no file", nothing, "Usuario", "Load", [](Folder) { return Lines{}; }},
    {"advert reward", nothing, "Usuario", "AdsMoney", [](Folder d) { return Lines{"guardar", gamePath(d)}; }},
    {"shop Save", nothing, "Tienda", "Save", [](Folder d) { return Lines{"guardar", shopPath(d)}; }},
    {"shop Load: the word alone", storeShop, "Tienda", "Load", [](Folder) { return Lines{"cargar"}; }},
    {"shop Load, no file", nothing, "Tienda", "Load", [](Folder) { return Lines{}; }},
    {"purchase: the entry, then the game", nothing, "Tienda", "Comprar",
     [](Folder d) { return Lines{"guardar", shopPath(d), "guardar", gamePath(d)}; }},
    {"selection", nothing, "Tienda", "Seleccionar", [](Folder d) { return Lines{"guardar", gamePath(d)}; }},
    {"a graphics level", nothing, "Calidad", "GraficosMuyAltos", [](Folder d) { return Lines{"guardar", gamePath(d)}; }},
    {"layout Save", nothing, "Controles", "Save", [](Folder d) { return Lines{"guardar", layoutPath(d)}; }},
    {"layout Load", storeLayout, "Controles", "Load", [](Folder d) { return Lines{"cargar", layoutPath(d)}; }},
    {"layout Load, no file", nothing, "Controles", "Load", [](Folder) { return Lines{}; }},
};

class SavedFileOwner : public ::testing::TestWithParam<Owner> {};

}  // namespace

TEST_P(SavedFileOwner, PrintsExactlyItsLines) {
    const Owner& o = GetParam();
    MenuWorld world;
    world.build(kOwners);
    o.before(world.rt.dataFolder);
    // Drops what building the world and preparing the files printed, so only the handler's lines
    // remain to be compared.
    world.log.clear();
    // The handler is found by its text name, as a scene's button would send it, so renaming a
    // handler shows up as a failing row.
    engine::sendByName(world.object(o.object), o.handler);
    EXPECT_EQ(world.log.lines(), o.lines(world.rt.dataFolder));
}
INSTANTIATE_TEST_SUITE_P(Table, SavedFileOwner, ::testing::ValuesIn(kOwnersTable));

TEST(SavedFileOwners, OpeningTheMenuReadsThenWritesTheSavedGame) {
    MenuWorld world;
    // The file must exist before build, since with CargarAlInicio true the load happens while the
    // scene is being built.
    storeGame(world.rt.dataFolder);
    world.log.clear();
    world.build(R"({"name": "Usuario", "components": [
        {"type": "DataAdministrador", "CargarAlInicio": true, "DGame": {"Dinero": 1}},
        {"type": "UsuarioSetup", "Menu": false}]})");
    // The read has to come first; a write before it would replace the player's saved game with the
    // scene's default values.
    EXPECT_EQ(world.log.lines(), (Lines{"cargar", gamePath(world.rt.dataFolder), "guardar", gamePath(world.rt.dataFolder)}));
}
