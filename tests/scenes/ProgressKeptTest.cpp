// Progress kept between sittings and the menu's feedback, in the shipped scenes: the story
// pages mark their level reached, the menu offers "Continuar" and the levels reached, the shop
// says why a purchase did not happen and marks the chosen fighter, the settings keep the two
// volumes in a file of their own, the story can be skipped, and the finale brings its boss.
#include "engine/audio/AudioSource.h"
#include "engine/core/Send.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/levels/Emboscada.h"
#include "game/menus/CinematicaPaginas.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace engine;
using testing_support::MenuWorld;

namespace {

// Reads the progress file from disk instead of asking the scene, so it sees only what was really
// saved. No file, or one that fetch refuses, counts as level 0.
std::int32_t reached(MenuWorld& w) {
    const auto a = game::fetch<game::DataAvance>(game::progressFile(w.rt.dataFolder));
    return a ? a->NivelAlcanzado : 0;
}

// Call this before opening the scene that has to read the file. A failed store marks the test as
// failed, but the assertion returns from this helper only, not from the test that called it.
void keep(MenuWorld& w, std::int32_t nivel) {
    ASSERT_TRUE(game::store(game::DataAvance{nivel}, game::progressFile(w.rt.dataFolder)));
}

// Parents count too: a level button under a hidden "Eleccion" is not shown, whatever its own flag
// says.
bool shown(MenuWorld& w, const std::string& path) { return w.object(path).activeInHierarchy(); }

}  // namespace

// Each story scene that opens a level raises the furthest level to it; going back to an
// earlier one never lowers it, and the ending marks nothing.
TEST(ProgressKept, StoryPagesRaiseTheFurthestLevelAndNeverLowerIt) {
    // One world serves all the steps, so the file written by one scene is what the next scene
    // finds. Each expected value therefore depends on the rows before it, and reordering them
    // changes the results.
    MenuWorld w;
    const struct {
        const char* scene;
        std::int32_t after;
    } steps[] = {
        {"Cinematica01", 1}, {"Cinematica02", 2}, {"Cinematica03", 3}, {"Cinematica02", 3}, {"Cinematica01", 3}, {"Cinematica04", 4}, {"Cinematica05", 4}};
    // No page is turned here: opening the scene must be enough to save the mark. After
    // "Cinematica03" the file holds 3, reopening 02 and 01 leaves it at 3, 04 raises it to 4 and
    // 05 leaves it there.
    for (const auto& s : steps) {
        w.open(s.scene);
        EXPECT_EQ(reached(w), s.after) << s.scene;
    }
    // The names are spelled out because reached() goes through progressFile and would follow a
    // renamed file without noticing.
    EXPECT_TRUE(w.exists("Avance.Data"));
    EXPECT_FALSE(w.exists("DataAdministrador.Data")) << "the saved game is not touched by the story";
}

struct ChoiceCase {
    // Level stored before the menu opens; 0 stores nothing, so that row covers a player without a
    // progress file.
    std::int32_t kept;
    const char* caption;  // of "Continuar"; empty when it hides
    int buttons;          // level buttons shown
};

class LevelChoice : public ::testing::TestWithParam<ChoiceCase> {};

// "Continuar" and the row of level buttons must appear or hide together, so both are checked
// against the same flag. The caption is compared only when the button shows.
TEST_P(LevelChoice, TheMenuOffersTheLevelsReached) {
    MenuWorld w;
    if (GetParam().kept > 0) keep(w, GetParam().kept);
    w.open("Menu");
    const bool any = GetParam().buttons > 0;
    EXPECT_EQ(shown(w, "Interfaz/Avance/Continuar"), any);
    EXPECT_EQ(shown(w, "Interfaz/Avance/Eleccion"), any);
    if (any) {
        EXPECT_EQ(w.component<Button>("Interfaz/Avance/Continuar").caption, GetParam().caption);
    }
    // Goes through all four buttons, so one too many fails as well as one missing: with 3 kept,
    // Nivel1 to Nivel3 show and Nivel4 must not.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(shown(w, "Interfaz/Avance/Eleccion/Nivel" + std::to_string(n)), n <= GetParam().buttons) << n;
}

// The row with 9 lies beyond the last level and must be held to 4, in the caption and in the
// buttons. Test names are built from the kept value, so two rows cannot share one.
INSTANTIATE_TEST_SUITE_P(Table, LevelChoice,
                         ::testing::Values(ChoiceCase{0, "", 0}, ChoiceCase{1, "Continuar · Nivel 1", 1},
                                           ChoiceCase{3, "Continuar · Nivel 3", 3}, ChoiceCase{4, "Continuar · Nivel 4", 4},
                                           ChoiceCase{9, "Continuar · Nivel 4", 4}),
                         [](const auto& info) { return "kept_" + std::to_string(info.param.kept); });

TEST(ProgressKept, ContinuarOpensTheFurthestLevelAndAButtonItsOwn) {
    // Level 3 is kept in each case, so "Continuar" must lead to Nivel03 while the buttons open
    // lower levels that were already reached.
    for (const auto& [tap, scene] : {std::pair{"Interfaz/Avance/Continuar", "Nivel03"},
                                     std::pair{"Interfaz/Avance/Eleccion/Nivel2", "Nivel02"},
                                     std::pair{"Interfaz/Avance/Eleccion/Nivel1", "Nivel01"}}) {
        // A new world for each tap, since the tap leaves the menu.
        MenuWorld w;
        keep(w, 3);
        w.open("Menu");
        w.tap(tap);
        w.rt.run(2);
        EXPECT_EQ(w.scene().name(), scene) << tap;
    }
}

TEST(ProgressKept, ADamagedProgressFileIsLeftAloneAndOffersNothing) {
    MenuWorld w;
    { std::ofstream(game::progressFile(w.rt.dataFolder), std::ios::binary) << "no es un archivo guardado"; }
    // The braces around the stream above close it, so the bytes are on disk before they are read
    // back here.
    const std::string before = w.text(game::progressFile(w.rt.dataFolder));
    w.open("Menu");
    EXPECT_FALSE(shown(w, "Interfaz/Avance/Continuar"));
    int said = 0;
    const std::string refused = "saved file " + game::progressFile(w.rt.dataFolder).string() + " ignored: ";
    // rfind at position 0 tests for a line that starts with the prefix, and the length check asks
    // for a reason after it. Each match adds 1, so a file refused twice would give 2 and fail.
    for (const std::string& l : w.log.lines()) said += l.rfind(refused, 0) == 0 && l.size() > refused.size();
    EXPECT_EQ(said, 1) << "one line, with the reason";
    EXPECT_EQ(w.text(game::progressFile(w.rt.dataFolder)), before);
    // The refused file must count as no progress, otherwise level 2 would not be stored over it.
    w.open("Cinematica02");
    EXPECT_EQ(reached(w), 2) << "the next level reached writes a good file again";
}

// With the menu's 100$, Chispa (300$) cannot be bought: the shop says what is missing.
TEST(ShopNotice, ABuyWithoutTheMoneySaysWhatIsMissing) {
    MenuWorld w;
    w.open("Menu");
    EXPECT_EQ(w.component<Label>("Interfaz/Tienda/Aviso").text, "");
    w.tap("Interfaz/Tienda/Personaje02/Comprar");
    // The price of 300 less the 100 in hand leaves 200.
    EXPECT_EQ(w.component<Label>("Interfaz/Tienda/Aviso").text, "Faltan 200$ · anuncio: +100$");
    EXPECT_TRUE(shown(w, "Interfaz/Tienda/Personaje02/Comprar")) << "nothing was bought";
    // The second refusal replaces the first notice instead of adding to it; 400 missing with 100
    // in hand means a price of 500.
    w.tap("Interfaz/Tienda/Personaje03/Comprar");
    EXPECT_EQ(w.component<Label>("Interfaz/Tienda/Aviso").text, "Faltan 400$ · anuncio: +100$");
}

TEST(ShopNotice, TheChosenFighterIsMarked) {
    MenuWorld w;
    // Both files must be in place before the menu opens. The 1 in the second field chooses
    // Personaje02, as fighters count from 0, and the purchase file makes that fighter owned.
    ASSERT_TRUE(game::store(game::DataGame{900, 1, 3, 0, 3}, game::saveGameFile(w.rt.dataFolder)));
    ASSERT_TRUE(game::store(game::Compra{1, true}, *game::purchaseFile(w.rt.dataFolder, "Personaje02")));
    w.open("Menu");
    EXPECT_EQ(w.component<Button>("Interfaz/Tienda/Personaje02/Seleccionar").caption, "★ Elegido");
    EXPECT_EQ(w.component<Button>("Interfaz/Tienda/Personaje01/Seleccionar").caption, "Elegir");
    w.tap("Interfaz/Tienda/Personaje01/Seleccionar");
    w.rt.run(2);
    // The button is looked up again because choosing opens the menu anew; a reference taken
    // earlier would belong to the scene that was left.
    EXPECT_EQ(w.component<Button>("Interfaz/Tienda/Personaje01/Seleccionar").caption, "★ Elegido")
        << "the menu reopens with the new choice marked";
    EXPECT_EQ(w.component<Button>("Interfaz/Tienda/Personaje02/Seleccionar").caption, "Elegir");
}

// The two volumes: kept in "AjustesSonido.Data", read by every scene that plays music, and
// shown on the settings' sliders; opening the settings writes nothing.
TEST(MusicAndVolumes, VolumesAreKeptInTheirOwnFileAndFollowedEverywhere) {
    MenuWorld w;
    w.open("Ajustes");
    EXPECT_FALSE(w.exists("AjustesSonido.Data"));
    EXPECT_EQ(w.rt.sound.musicVolume(), 1);
    w.tap("Interfaz/Sonido/VolumenMusica");  // the middle of the bar
    EXPECT_NEAR(w.rt.sound.musicVolume(), 0.5f, 0.02f);
    // Moving one slider must leave the other volume alone.
    EXPECT_EQ(w.rt.sound.effectsVolume(), 1);
    const auto kept = game::fetch<game::DataSonido>(game::soundSettingsFile(w.rt.dataFolder));
    ASSERT_TRUE(kept);
    EXPECT_NEAR(kept->VolumenMusica, 0.5f, 0.02f);

    // Two different values, so that swapped volumes would show. Both are exact in binary, which is
    // why the checks below can compare without a tolerance.
    ASSERT_TRUE(game::store(game::DataSonido{0.25f, 0.75f}, game::soundSettingsFile(w.rt.dataFolder)));
    // Puts the running volumes back to full, so the values found in the level can only have come
    // from the file.
    w.rt.sound.setVolumes(1, 1);
    w.open("Nivel02");
    EXPECT_EQ(w.rt.sound.musicVolume(), 0.25f);
    EXPECT_EQ(w.rt.sound.effectsVolume(), 0.75f);
    w.open("Ajustes");
    EXPECT_EQ(w.component<Slider>("Interfaz/Sonido/VolumenMusica").value, 0.25f);
    EXPECT_EQ(w.component<Slider>("Interfaz/Sonido/VolumenEfectos").value, 0.75f);
}

TEST(MusicAndVolumes, EverySceneOfPlayLoopsItsOwnTrackAsMusic) {
    const struct {
        const char* scene;
        const char* track;
    } cases[] = {
        {"Menu", "sounds/musica_menu.wav"}, {"Ajustes", "sounds/musica_menu.wav"}, {"Cinematica01", "sounds/musica_menu.wav"}, {"Cinematica05", "sounds/musica_menu.wav"}, {"Nivel01", "sounds/musica_nivel01.wav"}, {"Nivel02", "sounds/musica_nivel02.wav"}, {"Nivel03", "sounds/musica_nivel03.wav"}, {"Nivel04", "sounds/musica_nivel04.wav"}};
    for (const auto& c : cases) {
        // A new world for each scene keeps the play count free of whatever an earlier scene
        // started.
        MenuWorld w;
        w.open(c.scene);
        std::vector<const AudioSource*> music;
        for (const auto& o : w.scene().objects())
            for (const AudioSource* s : o->getComponents<AudioSource>())
                if (s->music) music.push_back(s);
        // Sources are picked by their music flag, so sound effects do not count. This must stop
        // the test when it fails, because the lines below read the first element.
        ASSERT_EQ(music.size(), 1u) << c.scene;
        // The clip's path is relative to the sounds folder, so the folder is put in front before
        // comparing with the table.
        EXPECT_EQ("sounds/" + music[0]->clip->path, c.track) << c.scene;
        EXPECT_TRUE(music[0]->loop) << c.scene;
        EXPECT_EQ(music[0]->playCount(), 1) << c.scene << " starts it at once";
    }
}

// « Atrás hides where there is nothing behind, "Saltar" leaves for the level at once.
TEST(StoryControls, BackHidesOnTheFirstPageAndSkipLeavesForTheLevel) {
    MenuWorld w;
    w.open("Cinematica02");
    // This reference is good only while the story scene is open; it is not used after the skip.
    auto& h = w.component<game::CinematicaPaginas>("Historia");
    EXPECT_FALSE(shown(w, "Interfaz/Abajo/Atras"));
    EXPECT_TRUE(shown(w, "Interfaz/Abajo/Saltar"));
    w.tap("Interfaz/Abajo/Siguiente");
    EXPECT_EQ(h.paginaActual, 1);
    EXPECT_TRUE(shown(w, "Interfaz/Abajo/Atras"));
    EXPECT_FALSE(shown(w, "Interfaz/Abajo/Saltar")) << "on the last page Siguiente already leaves";
    w.tap("Interfaz/Abajo/Atras");
    EXPECT_EQ(h.paginaActual, 0);
    w.tap("Interfaz/Abajo/Saltar");
    // The level does not replace the story on the tap itself: the loading sign comes first, and
    // the 40 frames below leave room for the change.
    EXPECT_TRUE(shown(w, "Interfaz/Cargando"));
    EXPECT_FALSE(shown(w, "Interfaz/Abajo/Atras"));
    w.rt.run(40);
    EXPECT_EQ(w.scene().name(), "Nivel02");
}

TEST(StoryControls, KeysTurnThePagesAndEscSkips) {
    MenuWorld w;
    w.open("Cinematica01");
    auto& h = w.component<game::CinematicaPaginas>("Historia");
    w.rt.input.pressKey("right");
    w.rt.run(2);
    EXPECT_EQ(h.paginaActual, 1);
    w.rt.input.pressKey("left");
    w.rt.run(2);
    EXPECT_EQ(h.paginaActual, 0);
    // Pressed on the first page, after going back, so the level can only open through the skip and
    // not by turning past the last page.
    w.rt.input.pressKey("escape");
    w.rt.run(40);
    EXPECT_EQ(w.scene().name(), "Nivel01");
}

// The last level's boss waits hidden and comes out at the gate, to the guards' help.
TEST(LastLevel, ThePatronComesOutAfterTwelveSecondsOrWhenThePlayerNearsTheGate) {
    // Each way of bringing out the boss gets its own world, so neither can set off the other.
    for (bool walkIn : {false, true}) {
        MenuWorld w;
        w.open("Nivel04");
        GameObject& patron = w.object("Guardias/Patron");
        EXPECT_FALSE(patron.activeSelf());
        GameObject* player = w.scene().findWithTag("Player");
        ASSERT_NE(player, nullptr);
        if (walkIn) {
            player->transform().setPosition({0, 0, 24});
            // Half a second is far short of the twelve, so only the player's place can have
            // brought the boss out.
            w.runFor(0.5f);
            EXPECT_TRUE(patron.activeSelf()) << "walking up to the gate";
        } else {
            // Eleven rounds of one second, with life refilled before each, stop just short of the
            // limit. The 1.5 seconds that follow bring the total to 12.5, just past it.
            for (int s = 0; s < 11; ++s) {  // the guards beat a player who stands still
                engine::sendByName(*player, "RecargarVida", MessageArg(std::int32_t{100}));
                w.runFor(1);
            }
            EXPECT_FALSE(patron.activeSelf());
            w.runFor(1.5f);
            EXPECT_TRUE(patron.activeSelf()) << "after twelve seconds";
        }
        EXPECT_EQ(w.scene().findAllWithTag("Fighter").size(), 3u) << "two guards and the boss";
    }
}
