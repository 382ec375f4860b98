// Every saved file the game keeps, as a player meets it in the shipped scenes: when the newer
// generation was damaged while the game was closed, the scene that reads it shows the last good
// generation (not the first-run values), says so in one line, and the damaged bytes are kept.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using testing_support::MenuWorld;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Folder = const fs::path&;

struct Kept {
    const char* what;
    fs::path (*file)(Folder data);
    std::function<Bytes(int generation)> bytes;  ///< generation 0 is the older, 1 the newer
    const char* scene;
    std::function<std::string(MenuWorld&)> seen;  ///< what the player sees of the file
};
void PrintTo(const Kept& k, std::ostream* os) { *os << k.what; }

fs::path purchase(Folder d) { return *game::purchaseFile(d, "Personaje02"); }

std::string rounded(float v) { return std::to_string(std::lround(v * 100)); }

const Kept kKept[] = {
    {"the saved game", game::saveGameFile,
     [](int g) { return game::savedBytes(g ? game::DataGame{6200, 2, 4, 2, 3} : game::DataGame{5000, 1, 2, 2, 3}); },
     "Menu", [](MenuWorld& w) { return w.component<engine::Label>("Interfaz/ArribaDerecha/ContadorDeDinero").text; }},
    {"the furthest level", game::progressFile,
     [](int g) { return game::savedBytes(game::DataAvance{g ? 3 : 2}); },
     "Menu", [](MenuWorld& w) { return w.component<engine::Button>("Interfaz/Avance/Continuar").caption; }},
    {"the volumes", game::soundSettingsFile,
     [](int g) { return game::savedBytes(g ? game::DataSonido{0.5f, 0.5f} : game::DataSonido{0.25f, 0.75f}); },
     "Ajustes", [](MenuWorld& w) { return rounded(w.component<engine::Slider>("Interfaz/Sonido/VolumenMusica").value); }},
    {"the control layout", game::controlLayoutFile,
     [](int g) {
         return game::savedBytes(g ? game::DataControles{500, 400, 0, 1.5f, -100, 400, 0, 1.5f}
                                   : game::DataControles{560, 420, 0, 1.6f, -80, 420, 0, 1.6f});
     },
     "Nivel01", [](MenuWorld& w) { return rounded(w.object("Interfaz/ControlesJoystick").transform().localPosition().x); }},
    {"a fighter bought", purchase,
     [](int) { return game::savedBytes(game::Compra{1, true}); },
     "Menu", [](MenuWorld& w) { return std::string(w.object("Interfaz/Tienda/Personaje02/Comprar").activeSelf() ? "for sale" : "bought"); }},
};

class EverySavedFile : public ::testing::TestWithParam<Kept> {
protected:
    // What a world with `files` in its data folder shows of the row's file.
    std::string seenWith(const std::function<void(MenuWorld&)>& files) {
        MenuWorld w;
        w.rt.lastGoodFolder = w.data / "last-good";
        files(w);
        w.open(GetParam().scene);
        return GetParam().seen(w);
    }
    static void put(const fs::path& file, const Bytes& bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

}  // namespace

TEST_P(EverySavedFile, ADamagedNewerGenerationShowsTheLastGoodOne) {
    const Kept& k = GetParam();
    const std::string firstRun = seenWith([](MenuWorld&) {});
    const std::string older = seenWith([&](MenuWorld& w) { put(k.file(w.data.path()), k.bytes(0)); });
    ASSERT_NE(older, firstRun) << "the older generation must show";

    MenuWorld w;
    w.rt.lastGoodFolder = w.data / "last-good";
    const fs::path file = k.file(w.data.path());
    put(w.rt.lastGoodFolder / file.filename(), k.bytes(0));  // as the store of the newer one left it
    Bytes damaged = k.bytes(1);
    damaged.pop_back();  // cut before its end record
    put(file, damaged);
    w.open(k.scene);
    EXPECT_EQ(k.seen(w), older);
    EXPECT_EQ(w.log.count("saved file " + file.string() + " ignored: "), 1);
    EXPECT_EQ(w.log.count("reading its last good copy " + (w.rt.lastGoodFolder / file.filename()).string()), 1);
    // Kept where it lay, or set aside beside it by a store the scene made at once.
    const fs::path aside = file.string() + ".damaged-1";
    EXPECT_EQ(w.text(fs::exists(aside) ? aside : file), std::string(damaged.begin(), damaged.end()));
}

INSTANTIATE_TEST_SUITE_P(Table, EverySavedFile, ::testing::ValuesIn(kKept));
