// The settings: the six quality handlers and the trial one, the current level marked on its
// button, and the control layout editor: edits, saves, loads, a layout file with values that
// are no numbers, and a level that applies the stored layout when it starts.
#include "engine/core/Send.h"
#include "engine/ui/QualityMark.h"
#include "engine/ui/Slider.h"
#include "game/progress/AjustesControles.h"
#include "game/progress/Calidad.h"
#include "game/progress/DataAdministrador.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace game;
using engine::Vec3;
using testing_support::MenuWorld;

namespace {

// The smallest scene the six handlers need: a data manager that loads at start and the Calidad
// object pointing to it. Money 10 and level 3 are chosen to be recognised in the saved file, and
// Vidas is 1 so that the 3 found there can only come from saving.
const char* kQuality = R"(
    {"name": "Usuario", "components": [
        {"type": "DataAdministrador", "CargarAlInicio": true, "DGame": {"Dinero": 10, "NivelGrafico": 3, "Vidas": 1}},
        {"type": "UsuarioSetup", "Menu": false}]},
    {"name": "Calidad", "components": [{"type": "Calidad", "DataGame": "Usuario"}]})";

struct Level {
    const char* handler;
    int level;
};
// One row for each handler, covering levels 0 to 5. The handler's name is both the message sent
// and the name of the test.
const Level kLevels[] = {{"GraficosMuyBajos", 0}, {"GraficosBajos", 1}, {"GraficosMedioBajos", 2}, {"GraficosNormales", 3}, {"GraficosMedioAltos", 4}, {"GraficosMuyAltos", 5}};

class QualityHandler : public ::testing::TestWithParam<Level> {};

}  // namespace

TEST_P(QualityHandler, SetsTheLevelAndStoresIt) {
    MenuWorld world;
    world.build(kQuality);
    // Starts from a different quality than the one expected, since a handler that did nothing
    // would otherwise pass. The row for level 3 starts at 1, the others at 3.
    world.rt.setQuality(GetParam().level == 3 ? 1 : 3);
    // Building the scene already saves once because CargarAlInicio is true. Clearing the log here
    // makes the count of one below belong to the handler alone.
    world.log.clear();
    engine::sendByName(world.object("Calidad"), GetParam().handler);
    EXPECT_EQ(world.rt.quality(), GetParam().level);
    EXPECT_EQ(world.component<DataAdministrador>("Usuario").DGame.NivelGrafico, GetParam().level);
    EXPECT_EQ(world.log.count("guardar"), 1);
    // In field order this is Dinero, PSeleccionado, NivelGrafico, VidasExtra, Vidas. Money stays
    // 10, only the level follows the handler, and lives are written as 3 although the scene holds
    // 1.
    EXPECT_EQ(fetch<DataGame>(saveGameFile(world.rt.dataFolder)), (DataGame{10, 0, GetParam().level, 0, 3}));
}
INSTANTIATE_TEST_SUITE_P(Six, QualityHandler, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.handler); });

// Tries level 5 on the runtime only. The manager's record and the file, which was written when the
// scene was built, both stay at 3, so a trial is lost unless one of the six handlers stores a
// level.
TEST(Quality, GraficosUpdateTriesALevelAndStoresNothing) {
    MenuWorld world;
    world.build(kQuality);
    world.log.clear();
    engine::sendByName(world.object("Calidad"), "GraficosUpdate", std::int32_t{5});
    EXPECT_EQ(world.rt.quality(), 5);
    EXPECT_EQ(world.component<DataAdministrador>("Usuario").DGame.NivelGrafico, 3);
    EXPECT_EQ(world.log.count("guardar"), 0);
    EXPECT_EQ(fetch<DataGame>(saveGameFile(world.rt.dataFolder))->NivelGrafico, 3);
}

TEST(Quality, TheSettingsSceneMarksTheLevelInForce) {
    MenuWorld world;
    world.open("Ajustes");
    auto marked = [&] {
        int found = -1, count = 0;
        for (int i = 0; i < 6; ++i)
            if (world.component<engine::QualityMark>("Interfaz/Arriba/Calidad" + std::to_string(i)).marked()) {
                found = i;
                ++count;
            }
        return count == 1 ? found : -count;
    };
    // Compared with the runtime's own quality and not with a fixed number, because nothing here
    // sets the level before the scene opens.
    EXPECT_EQ(marked(), world.rt.quality());
    world.tap("Interfaz/Arriba/Calidad0");
    EXPECT_EQ(world.rt.quality(), 0);
    EXPECT_EQ(marked(), 0);
    world.tap("Interfaz/Arriba/Calidad5");
    // The mark must also have left button 0: two marked buttons would make the lambda return -2.
    EXPECT_EQ(marked(), 5);
    EXPECT_EQ(fetch<DataGame>(saveGameFile(world.rt.dataFolder))->NivelGrafico, 5);
}

// ---- the control layout ---------------------------------------------------------------

namespace {

// Builds an editor scene in which the sliders and the two groups disagree on purpose: the joystick
// slider says 250, 210 while the group stands at 200, 190, 5. A test can tell from a position
// whether it came from the sliders, the scene or a file. cargar decides whether the layout is
// loaded at start, and joyScale is pasted in as a JSON array.
std::string layoutScene(bool cargar, const std::string& joyScale = "[1, 1, 1]") {
    // std::to_string writes six decimals, so 0.75f becomes 0.750000 and loses nothing. The range
    // of -1000 to 1000 is wide enough for positions and scales alike.
    auto slider = [](const char* name, float v) {
        return std::string(R"({"name": ")") + name + R"(", "layer": "UI", "components": [{"type": "Slider", "minValue": -1000, "maxValue": 1000, "value": )" +
               std::to_string(v) + "}]}";
    };
    return R"({"name": "Editor", "layer": "UI", "children": [)" + slider("JoyX", 250) + "," + slider("JoyY", 210) + "," +
           slider("JoyScale", 1.5f) + "," + slider("BtnsX", -240) + "," + slider("BtnsY", 180) + "," + slider("BtnsScale", 0.75f) +
           R"(]},
        {"name": "Joystick", "layer": "UI", "position": [200, 190, 5], "scale": )" +
           joyScale + R"(},
        {"name": "Botones", "layer": "UI", "position": [-190, 170, -2]},
        {"name": "Controles", "components": [{"type": "AjustesControles",
            "JoyX": "Editor/JoyX", "JoyY": "Editor/JoyY", "JoyScale": "Editor/JoyScale",
            "BtnsX": "Editor/BtnsX", "BtnsY": "Editor/BtnsY", "BtnsScale": "Editor/BtnsScale",
            "Joy": "Joystick", "Btns": "Botones", "editar": false, "CargarAlInicio": )" +
           (cargar ? "true" : "false") + "}]}";
}

// Each test gets its own MenuWorld, and therefore starts with no layout stored by another test.
// The accessors look objects up by name on each call, so they may be used only after a scene is
// built.
class Layout : public ::testing::Test {
protected:
    engine::Transform& joy() { return world.object("Joystick").transform(); }
    engine::Transform& btns() { return world.object("Botones").transform(); }
    engine::GameObject& controles() { return world.object("Controles"); }
    DataControles saved() { return fetch<DataControles>(controlLayoutFile(world.rt.dataFolder)).value(); }
    MenuWorld world;
};

}  // namespace

TEST_F(Layout, EditingMovesBothGroupsToTheSlidersAndSavesZZero) {
    world.build(layoutScene(false));
    EXPECT_EQ(joy().localPosition(), (Vec3{200, 190, 5}));  // nothing moves until editing
    engine::sendByName(controles(), "Editar", true);
    // The new positions are checked after one frame with editing on. The depth of 5 from the scene
    // becomes 0 because the sliders supply only x, y and scale.
    world.rt.run(1);
    EXPECT_EQ(joy().localPosition(), (Vec3{250, 210, 0}));
    EXPECT_EQ(joy().localScale(), Vec3{1.5f});
    EXPECT_EQ(btns().localPosition(), (Vec3{-240, 180, 0}));
    EXPECT_EQ(btns().localScale(), Vec3{0.75f});
    engine::sendByName(controles(), "Save");
    // Four numbers for the joystick, x, y, z and scale, then the same four for the buttons.
    EXPECT_EQ(saved(), (DataControles{250, 210, 0, 1.5f, -240, 180, 0, 0.75f}));
}

// Save takes its numbers from the groups as they stand, not from the sliders: with editing off, x
// is saved as 200 and not as the slider's 250.
TEST_F(Layout, WithoutAnEditTheSceneZIsKept) {
    world.build(layoutScene(false));
    engine::sendByName(controles(), "Save");
    EXPECT_EQ(saved(), (DataControles{200, 190, 5, 1, -190, 170, -2, 1}));
}

// The record has a single scale for each group, so [2, 3, 4] is stored as 2 and loaded as 2 on all
// three axes. Setting 7 in between proves that Load really writes the scale.
TEST_F(Layout, ANonUniformScaleIsSavedByItsXAndComesBackUniform) {
    world.build(layoutScene(false, "[2, 3, 4]"));
    engine::sendByName(controles(), "Save");
    EXPECT_EQ(saved().JoystickScale, 2);
    joy().setLocalScale({7, 7, 7});
    engine::sendByName(controles(), "Load");
    EXPECT_EQ(joy().localScale(), Vec3{2});
}

TEST_F(Layout, CargarAlInicioAppliesTheStoredLayoutAndLeavesTheSliders) {
    // The file must be there before the scene is built, because that is when it is applied. Its
    // numbers differ from both the scene's and the sliders', so the source of each value is plain.
    store(DataControles{300, 250, 1, 1.25f, -300, 240, 2, 0.8f}, controlLayoutFile(world.rt.dataFolder));
    world.build(layoutScene(true));
    EXPECT_EQ(joy().localPosition(), (Vec3{300, 250, 1}));
    EXPECT_EQ(joy().localScale(), Vec3{1.25f});
    EXPECT_EQ(btns().localPosition(), (Vec3{-300, 240, 2}));
    EXPECT_EQ(btns().localScale(), Vec3{0.8f});
    // Loading moves the groups but not the sliders. The slider keeps 250 while the joystick stands
    // at 300.
    EXPECT_EQ(world.component<engine::Slider>("Editor/JoyX").value, 250);
    // Turning editing on jumps to the sliders, not to the loaded layout.
    engine::sendByName(controles(), "Editar", true);
    world.rt.run(1);
    EXPECT_EQ(joy().localPosition(), (Vec3{250, 210, 0}));
}

// On a first run there is no layout file. The scene's own positions stand, and the log must not
// report a load that did not happen.
TEST_F(Layout, NoFileLeavesTheSceneLayout) {
    world.build(layoutScene(true));
    EXPECT_EQ(joy().localPosition(), (Vec3{200, 190, 5}));
    EXPECT_FALSE(world.log.contains("cargar"));
}

TEST_F(Layout, AFileWithValuesThatAreNoNumbersIsIgnoredWithOneLine) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each record has one bad number in a different place: NaN in the joystick's x, infinity in
    // its scale, minus infinity in the buttons' z. One is enough to refuse the whole record: in
    // the first case the buttons' stored position is a plain 0, 0, 0, yet they stay at -190, 170,
    // -2.
    for (const DataControles& bad : {DataControles{nan, 0, 0, 1, 0, 0, 0, 1}, DataControles{0, 0, 0, inf, 0, 0, 0, 1},
                                     DataControles{0, 0, 0, 1, 0, 0, -inf, 1}}) {
        MenuWorld fresh;
        store(bad, controlLayoutFile(fresh.rt.dataFolder));
        // Cleared after storing, so that the counts below cover only the building of the scene.
        fresh.log.clear();
        fresh.build(layoutScene(true));
        engine::Transform& j = fresh.object("Joystick").transform();
        EXPECT_EQ(j.localPosition(), (Vec3{200, 190, 5}));
        EXPECT_EQ(j.localScale(), Vec3{1});
        EXPECT_EQ(fresh.object("Botones").transform().localPosition(), (Vec3{-190, 170, -2}));
        EXPECT_EQ(fresh.log.count(controlLayoutFile(fresh.rt.dataFolder).string()), 1);
        EXPECT_EQ(fresh.log.count("not a finite number"), 1);
        EXPECT_FALSE(fresh.log.contains("cargar"));
    }
}

TEST_F(Layout, ChangeSceneLoadsTheNamedScene) {
    world.build(layoutScene(false));
    engine::sendByName(controles(), "ChangeScene", std::string("Menu"));
    world.rt.run(1);
    EXPECT_EQ(world.scene().name(), "Menu");
}

class LevelLayout : public ::testing::TestWithParam<const char*> {};

// The same stored layout is given to each listed level. It is stored before the scene opens, and
// the test calls no run before checking, so the layout must already be in place once open returns.
TEST_P(LevelLayout, TheLevelAppliesTheStoredLayoutAtCreation) {
    MenuWorld world;
    store(DataControles{320, 260, 0, 1.3f, -260, 230, 0, 0.7f}, controlLayoutFile(world.rt.dataFolder));
    world.open(GetParam());
    engine::Transform& joy = world.object("Interfaz/ControlesJoystick").transform();
    engine::Transform& btns = world.object("Interfaz/ControlesBotones").transform();
    EXPECT_EQ(joy.localPosition(), (Vec3{320, 260, 0}));
    EXPECT_EQ(joy.localScale(), Vec3{1.3f});
    EXPECT_EQ(btns.localPosition(), (Vec3{-260, 230, 0}));
    EXPECT_EQ(btns.localScale(), Vec3{0.7f});
}
INSTANTIATE_TEST_SUITE_P(Shipped, LevelLayout, ::testing::Values("Calle", "CalleJefe", "Nivel01", "Nivel02", "Nivel03", "Nivel04"),
                         [](const auto& info) { return std::string(info.param); });

// Follows the layout from the editor to a level through the real scenes. The file is what carries
// it across: the settings scene is left for the menu before the level opens. One value of each
// group is changed, the joystick's x and the buttons' scale.
TEST(SettingsEditor, SavesWhatTheLevelThenShows) {
    MenuWorld world;
    world.open("Ajustes");
    world.tap("Interfaz/Editor/Mover");
    world.component<engine::Slider>("Interfaz/Editor/JoyX").setValue(420);
    world.component<engine::Slider>("Interfaz/Editor/BtnsScale").setValue(1.4f);
    // While editing is on, the groups follow the sliders as frames run, and saving reads the
    // groups. A frame therefore has to run between moving the sliders and pressing Guardar.
    world.rt.run(1);
    world.tap("Interfaz/Editor/Guardar");
    world.tap("Interfaz/ArribaIzquierda/Volver");
    EXPECT_EQ(world.scene().name(), "Menu");
    world.open("Nivel01");
    EXPECT_EQ(world.object("Interfaz/ControlesJoystick").transform().localPosition().x, 420);
    EXPECT_EQ(world.object("Interfaz/ControlesBotones").transform().localScale(), Vec3{1.4f});
}
