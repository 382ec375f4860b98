// The in-level data manager on "Usuario": the level start, money, lives, the pause toggle
// and the game-over panel, with the saved file in a fresh folder.
#include "engine/ui/Label.h"
#include "game/levels/LevelWorld.h"
#include "game/levels/SpawnPlayer.h"
#include "game/menus/InstanciaImagenesDePersonajes.h"
#include "game/player/BeatEmUpPlayerV03.h"
#include "game/progress/DataAdminInGame.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/TempFolder.h"

#include <limits>

namespace progress_test {
namespace {

using levels_test::Buzon;
using levels_test::LevelWorld;

// Builds a level around one data manager but runs no frame. Tests first fill in the saved file,
// DGame and CargarAlInicio, because the first frame runs the creation step that reads them.
class DatosEnNivel : public ::testing::Test {
protected:
    // Declared before the world, so it is destroyed after it and the folder outlives everything
    // that may write there.
    testing_support::TempFolder folder;
    LevelWorld w;
    game::DataAdminInGame* datos = nullptr;
    engine::Label* dinero = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* boton = nullptr;

    DatosEnNivel() {
        // Points the level at the temporary folder before any frame, so loads and saves use the
        // same path the tests read and write.
        w.rt.dataFolder = folder.path();
        w.suelo();
        engine::GameObject& usuario = w.objeto(std::string(game::objects::Usuario));
        datos = usuario.addComponent<game::DataAdminInGame>();
        dinero = w.objeto("Dinero").addComponent<engine::Label>();
        // A text no amount of money produces, so a test can tell an untouched label from one
        // showing 0.
        dinero->text = "-";
        panel = &w.objeto("GameOver");
        // Starts hidden, so that seeing it active later proves the game-over step showed it.
        panel->setActive(false);
        boton = &w.objeto("Pausa");
        datos->DineroUI = dinero;
        datos->Panel = panel;
        datos->pauseButton = boton;
    }

    /// Mailboxes in place of the portrait and fighter spawners.
    void buzones() {
        // The manager holds only transforms, so a mailbox fits where a spawner would. It writes
        // each message it gets into w.diario as object, message and value.
        datos->Imagen = &w.buzon("Retratos").transform();
        datos->SpanwPoint = &w.buzon("Salida").transform();
    }
    /// The real spawners, with the real fighter and portrait templates.
    void spawners() {
        auto* s = w.objeto("Salida").addComponent<game::SpawnPlayer>();
        // The position in the list is the saved fighter number, so 1 means Jugador02. The portrait
        // list below must keep the same order.
        for (const char* j : {"Jugador01", "Jugador02", "Jugador03"}) s->Players.push_back(w.templ(std::string("templates/") + j + ".json"));
        engine::GameObject& hud = w.objeto("HUD");
        engine::GameObject& sitio = w.objeto("SitioRetrato", {40, -40, 0});
        // The portrait is created beside its spawner, so the spawner needs a parent for the
        // portrait to land under.
        sitio.transform().setParent(&hud.transform());
        auto* r = sitio.addComponent<game::InstanciaImagenesDePersonajes>();
        for (const char* j : {"Retrato01", "Retrato02", "Retrato03"}) r->ImagenDelJugador.push_back(w.templ(std::string("templates/") + j + ".json"));
        datos->Imagen = &sitio.transform();
        datos->SpanwPoint = &s->transform();
    }
    // Reads the record back from disk, not from the manager's memory. When nothing can be fetched
    // it gives a record of -1s, so a comparison fails with readable values instead of reading an
    // empty optional.
    game::DataGame guardado() const { return game::fetch<game::DataGame>(game::saveGameFile(folder.path())).value_or(game::DataGame{-1, -1, -1, -1, -1}); }
    game::BeatEmUpPlayerV03* jugador() {
        // Gives null until a fighter has been spawned, so callers assert on it before use.
        engine::GameObject* p = w.scene().findWithTag(game::tags::Player);
        return p ? p->getComponent<game::BeatEmUpPlayerV03>() : nullptr;
    }
};

TEST_F(DatosEnNivel, WithoutCargarAlInicioNothingHappensAtCreation) {
    buzones();
    // A readable file is present on purpose: the untouched label and record then show that the
    // switch, not a missing file, kept the load from happening.
    game::store(game::DataGame{500, 1, 2, 0, 0}, game::saveGameFile(folder.path()));
    w.frame();
    EXPECT_TRUE(w.diario.empty()) << "no portrait, no fighter";
    EXPECT_EQ(dinero->text, "-");
    EXPECT_EQ(datos->DGame, game::DataGame{});
}

TEST_F(DatosEnNivel, LevelStartAsksForPortraitThenFighterWithTheSavedChoice) {
    buzones();
    // The fields are money, fighter, graphics level, extra lives and carried lives; here 120,
    // fighter 2, level 4, and one of each kind of life.
    game::store(game::DataGame{120, 2, 4, 1, 1}, game::saveGameFile(folder.path()));
    datos->CargarAlInicio = true;
    w.frame();
    // Comparing the whole list fixes the order, portrait before fighter, and rules out any further
    // message.
    EXPECT_EQ(w.diario, (std::vector<std::string>{"Retratos:instanceImagen 2", "Salida:SpanwPlayers 2"}));
    EXPECT_EQ(w.rt.quality(), 4);
    EXPECT_EQ(dinero->text, "120");
}

TEST_F(DatosEnNivel, WithoutAFileTheScenesValuesStand) {
    buzones();
    datos->CargarAlInicio = true;
    // With no file to replace them, these values set in the scene are the ones that reach the
    // spawners, the label and the quality level.
    datos->DGame = {75, 1, 1, 0, 0};
    w.frame();
    EXPECT_EQ(w.diario, (std::vector<std::string>{"Retratos:instanceImagen 1", "Salida:SpanwPlayers 1"}));
    EXPECT_EQ(dinero->text, "75");
    EXPECT_EQ(w.rt.quality(), 1);
    EXPECT_FALSE(std::filesystem::exists(game::saveGameFile(folder.path()))) << "a start saves nothing";
}

TEST_F(DatosEnNivel, TheRealLevelStartSpawnsTheFighterWithItsPortraitAndAddsTheStoredLives) {
    spawners();
    game::store(game::DataGame{10, 1, 3, 2, 3}, game::saveGameFile(folder.path()));
    datos->CargarAlInicio = true;
    int propias = -1;
    // The fighter's own lives are read from its template, so the sum below still holds when the
    // template's number is edited.
    for (const auto& c : w.templ("templates/Jugador02.json")->root["components"])
        if (c["type"] == "BeatEmUpPlayerV03") propias = c["Jugador"]["Vidas"].get<int>();
    w.frame();
    game::BeatEmUpPlayerV03* p = jugador();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject().name, "Jugador02(Clone)");
    // Own lives plus 2 extra plus 3 carried, added together rather than one replacing another.
    EXPECT_EQ(p->Jugador.Vidas, propias + 2 + 3);
    engine::GameObject* retrato = w.scene().find("Retrato02(Clone)");
    ASSERT_NE(retrato, nullptr);
    EXPECT_EQ(retrato->transform().parent(), &w.scene().find("HUD")->transform()) << "a sibling of the spawner";
    EXPECT_EQ(w.log.count("Echo"), 1);
}

// A save from elsewhere can hold a fighter this level lacks: fighter 0 and portrait 0 come.
TEST_F(DatosEnNivel, AnUnknownSavedFighterBringsFighterZeroWithOneLineEach) {
    spawners();
    // The lists hold entries 0 to 2, so 7 is out of range for both.
    game::store(game::DataGame{0, 7, 3, 0, 0}, game::saveGameFile(folder.path()));
    datos->CargarAlInicio = true;
    w.frame();
    ASSERT_NE(jugador(), nullptr);
    EXPECT_EQ(jugador()->gameObject().name, "Jugador01(Clone)");
    EXPECT_NE(w.scene().find("Retrato01(Clone)"), nullptr);
    // Both lines name fighter 7: the manager passes the saved number on unchanged, and each
    // spawner does its own range check and fallback.
    EXPECT_EQ(w.log.count("Players has no entry for fighter 7 (it holds 3); entry 0 is used instead"), 1);
    EXPECT_EQ(w.log.count("ImagenDelJugador has no entry for fighter 7 (it holds 3); entry 0 is used instead"), 1);
}

TEST_F(DatosEnNivel, MoneyIsSavedAndShownOnEachPickup) {
    datos->DGame = {100, 0, 3, 0, 2};
    w.frame();
    engine::GameObject& usuario = datos->gameObject();
    engine::send(usuario, game::msg::RecibirDinero, 25);
    // Checked without a frame in between, so the pickup is added and written while the message is
    // handled. The other four fields must come through unchanged.
    EXPECT_EQ(guardado(), (game::DataGame{125, 0, 3, 0, 2}));
    EXPECT_EQ(dinero->text, "125");
    // Drops the line of the first pickup, so the count covers the next two only: 125 + 5 + 5 =
    // 135.
    w.log.clear();
    engine::send(usuario, game::msg::RecibirDinero, 5);
    engine::send(usuario, game::msg::RecibirDinero, 5);
    EXPECT_EQ(w.log.count("guardar"), 2) << "two pickups in one frame write twice";
    EXPECT_EQ(guardado().Dinero, 135);
}

// One addition: the money held, the amount received, which may be negative, and the expected
// result.
struct CasoDinero {
    std::int32_t antes;
    std::int32_t D;
    std::int32_t despues;
};

TEST_F(DatosEnNivel, MoneyStopsAtTheIntegerLimits) {
    using L = std::numeric_limits<std::int32_t>;
    // The largest value less 5, plus 10, would pass the limit by 5 and stops at it. The largest
    // plus the smallest is -1, which fits and must not be clamped. Each row sets the money afresh,
    // so results do not carry over.
    for (const CasoDinero c : {CasoDinero{100, -30, 70}, {L::max() - 5, 10, L::max()}, {L::min() + 5, -10, L::min()}, {L::max(), L::min(), -1}, {-50, 20, -30}}) {
        datos->DGame.Dinero = c.antes;
        engine::send(datos->gameObject(), game::msg::RecibirDinero, c.D);
        EXPECT_EQ(datos->DGame.Dinero, c.despues) << c.antes << " + " << c.D;
        EXPECT_EQ(guardado().Dinero, c.despues);
        EXPECT_EQ(dinero->text, std::to_string(c.despues));
    }
}

TEST_F(DatosEnNivel, PauseTwiceReturnsToFullSpeedAndOnlyTheResumePrints) {
    w.frame();
    datos->pausarJuego();
    EXPECT_EQ(w.rt.time.timeScale, 0);
    EXPECT_TRUE(datos->pausado());
    EXPECT_EQ(w.log.count("pausar"), 0);
    datos->pausarJuego();
    EXPECT_EQ(w.rt.time.timeScale, 1);
    EXPECT_FALSE(datos->pausado());
    // The line says True although pausado() is already false, so it cannot be read as the new
    // state.
    EXPECT_EQ(w.log.count("pausar: True"), 1);
}

TEST_F(DatosEnNivel, TheLastLifeRevivesThenEndsTheGame) {
    spawners();
    datos->CargarAlInicio = true;
    w.frame();
    game::BeatEmUpPlayerV03* p = jugador();
    ASSERT_NE(p, nullptr);
    // Added to the same object as the manager, so both hear each message and the manager still
    // acts on it.
    datos->gameObject().addComponent<Buzon>();  // hears what the fighter tells "Usuario"
    // Set after the start, because spawning adds the stored lives to the fighter's own.
    p->Jugador.Vidas = 1;
    w.frame();
    w.diario.clear();
    engine::send(p->gameObject(), game::msg::Dano2, 1000);
    // Game over stops the clock, which ends the loop; the limit of 600 frames ends it when that
    // never happens.
    for (int i = 0; i < 600 && w.rt.time.timeScale > 0; ++i) w.frame();
    // The count of 0 has to arrive before the death message.
    EXPECT_EQ(w.diario, (std::vector<std::string>{"Usuario:ActualizarVidas 0", "Usuario:PlayerMuerto"}));
    EXPECT_EQ(datos->DGame.Vidas, 0);
    EXPECT_FALSE(boton->activeSelf());
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(w.rt.time.timeScale, 0);
    // pausado() follows the pause button only, so it does not tell whether time is stopped.
    EXPECT_FALSE(datos->pausado()) << "the toggle is left as it was";
    EXPECT_FALSE(std::filesystem::exists(game::saveGameFile(folder.path()))) << "lives reach the file at the next save only";
}

TEST_F(DatosEnNivel, GraphicsChangeIsNotStoredAndSceneChangeKeepsTheTimeScale) {
    datos->DGame = {0, 0, 1, 0, 0};
    w.frame();
    engine::send(datos->gameObject(), game::msg::ActualizarGraficos, 5);
    EXPECT_EQ(w.rt.quality(), 5);
    EXPECT_FALSE(std::filesystem::exists(game::saveGameFile(folder.path())));
    // The message changes the running quality to 5 but leaves the record at 1, so a later save
    // would still write 1.
    EXPECT_EQ(datos->DGame.NivelGrafico, 1);
    // Stopped time, as a pause or game over leaves it, carries over into the next scene.
    w.rt.time.timeScale = 0;
    engine::send(datos->gameObject(), game::msg::ChangeScene, std::string("Calle"));
    w.frame();
    EXPECT_EQ(w.scene().name(), "Calle");
    EXPECT_EQ(w.rt.time.timeScale, 0);
    EXPECT_FALSE(std::filesystem::exists(game::saveGameFile(folder.path()))) << "changing scene saves nothing";
}

TEST_F(DatosEnNivel, SaveWritesTheRecordAsHeldLivesIncluded) {
    datos->DGame = {40, 2, 3, 1, 0};
    w.frame();
    // Updates the record in memory only; the file appears with the explicit save below, where the
    // last field has gone from 0 to 4.
    engine::send(datos->gameObject(), game::msg::ActualizarVidas, 4);
    EXPECT_FALSE(std::filesystem::exists(game::saveGameFile(folder.path())));
    engine::send(datos->gameObject(), game::msg::Save);
    EXPECT_EQ(guardado(), (game::DataGame{40, 2, 3, 1, 4}));
}

}  // namespace
}  // namespace progress_test
