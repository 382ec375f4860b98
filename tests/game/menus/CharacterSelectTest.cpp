// The menu's character select: the clock repaired first, the chosen model and its name, the
// arrows held by fingers on the canvas, and an id the menu has no model for.
#include "engine/core/Send.h"
#include "engine/ui/Label.h"
#include "game/menus/Boton.h"
#include "game/menus/UsuarioSetup.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

using namespace game;
using testing_support::MenuWorld;

namespace {

// Builds a small menu from JSON, or stops its clock first, and checks which model and name
// UsuarioSetup shows and how the arrows turn it. The chosen id travels from the saved data in
// DataAdministrador to UsuarioSetup, which uses it as the index into both PersonajesE and
// PersonajesN. The arrow objects carry a Boton whose pulsado follows the finger, and the model
// turns in the frames run while it is held. Tests that turn the model must therefore press first,
// run frames next, and compare rotations taken before and after.
std::string menu(int chosen, bool isMenu = true) {
    return R"({"name": "Usuario", "components": [
        {"type": "DataAdministrador", "CargarAlInicio": true, "DGame": {"PSeleccionado": )" +
           std::to_string(chosen) + R"(, "NivelGrafico": 3}},
        {"type": "UsuarioSetup", "Menu": )" +
           (isMenu ? "true" : "false") + R"(,
         "PersonajesE": ["templates/Modelo01.json", "templates/Modelo02.json", "templates/Modelo03.json"],
         "PersonajesN": ["Uno", "Dos", "Tres"],
         "FlechaIzquierda": "Interfaz/Izquierda", "FlechaDerecha": "Interfaz/Derecha", "NombrePersonaje": "Interfaz/Nombre"}]},
      {"name": "Interfaz", "layer": "UI", "children": [
        {"name": "Izquierda", "layer": "UI", "position": [200, 360, 0], "components": [{"type": "Button", "size": [90, 120, 0]}, {"type": "Boton"}]},
        {"name": "Derecha", "layer": "UI", "position": [560, 360, 0], "components": [{"type": "Button", "size": [90, 120, 0]}, {"type": "Boton"}]},
        {"name": "Nombre", "layer": "UI", "position": [380, 80, 0], "components": [{"type": "Label"}]}]})";
}

// The signed turn from `from` to `to` about y, degrees.
float turned(const engine::Quat& from, const engine::Quat& to) {
    // The turn that leads from one rotation to the other, expressed in the frame of the first.
    const engine::Quat d = glm::inverse(from) * to;
    // For a turn by a about y, d.y is sin(a/2) and d.w is cos(a/2), so twice their atan2 gives a
    // with its sign. For 2 degrees that is about 0.01745 and 0.99985. A turn about another axis
    // would not be measured correctly.
    return glm::degrees(2 * std::atan2(d.y, d.w));
}

class CharacterSelect : public ::testing::Test {
protected:
    UsuarioSetup& setup() { return world.component<UsuarioSetup>("Usuario"); }
    std::string name() { return world.component<engine::Label>("Interfaz/Nombre").text; }
    MenuWorld world;
};

}  // namespace

TEST_F(CharacterSelect, ShowsTheChosenModelAndTheNameAtTheSameIndex) {
    for (int id : {0, 1, 2}) {
        MenuWorld fresh;
        fresh.build(menu(id));
        auto& s = fresh.component<UsuarioSetup>("Usuario");
        // Ids count from 0 and template names from 1, so id 2 expects Modelo03.
        const std::string model = "Modelo0" + std::to_string(id + 1) + "(Clone)";
        ASSERT_NE(s.modelo(), nullptr);
        EXPECT_EQ(s.modelo()->gameObject().name, model);
        EXPECT_EQ(s.PersonajeSeleccionado, id);
        EXPECT_EQ(fresh.component<engine::Label>("Interfaz/Nombre").text, (std::vector<std::string>{"Uno", "Dos", "Tres"}[id]));
        // The template's own pose, no parent.
        EXPECT_EQ(s.modelo()->parent(), nullptr);
        const engine::Vec3 facing = s.modelo()->rotation() * engine::Vec3{0, 0, 1};
        EXPECT_NEAR(facing.z, -1, 1e-5);  // towards the menu's camera
    }
}

TEST_F(CharacterSelect, AnIdWithoutAModelShowsFighterZeroAndSaysWhy) {
    // One past the last of three models, a negative id and a very large one. Model and name must
    // fall back to index 0 together.
    for (int id : {3, -1, 1000000}) {
        MenuWorld fresh;
        fresh.build(menu(id));
        auto& s = fresh.component<UsuarioSetup>("Usuario");
        ASSERT_NE(s.modelo(), nullptr);
        EXPECT_EQ(s.modelo()->gameObject().name, "Modelo01(Clone)");
        EXPECT_EQ(fresh.component<engine::Label>("Interfaz/Nombre").text, "Uno");
        EXPECT_EQ(fresh.log.count("fighter id " + std::to_string(id) + " has no display model"), 1);
    }
}

TEST_F(CharacterSelect, AStoppedClockIsRestartedFirstAlsoOutsideTheMenu) {
    for (bool isMenu : {true, false}) {
        MenuWorld fresh;
        // Stopped before the menu is built, so it is the start of UsuarioSetup that has to set it
        // going again.
        fresh.rt.time.timeScale = 0;
        fresh.build(menu(1, isMenu));
        EXPECT_EQ(fresh.rt.time.timeScale, 1);
        // The clock is repaired in both cases, but a model exists only where Menu is true.
        EXPECT_EQ(fresh.component<UsuarioSetup>("Usuario").modelo() != nullptr, isMenu);
    }
}

TEST_F(CharacterSelect, AHeldArrowTurnsTwoDegreesPerFrameAtFiftyFrames) {
    world.build(menu(0));
    engine::Transform& model = *setup().modelo();
    world.press("Interfaz/Derecha");
    ASSERT_TRUE(world.component<Boton>("Interfaz/Derecha").pulsado);
    engine::Quat before = model.localRotation();
    // A frame of 0.02 seconds is a fiftieth of a second. The right arrow turns the model by -2
    // degrees in it, the left arrow by 2.
    world.rt.run(1, 0.02f);
    EXPECT_NEAR(turned(before, model.localRotation()), -2, 1e-3);
    world.release("");
    EXPECT_FALSE(world.component<Boton>("Interfaz/Derecha").pulsado);

    world.press("Interfaz/Izquierda");
    before = model.localRotation();
    world.rt.run(5, 0.02f);
    // Five frames at 2 degrees each.
    EXPECT_NEAR(turned(before, model.localRotation()), 10, 1e-3);
    world.release("");
    before = model.localRotation();
    world.rt.run(5, 0.02f);
    // Compared exactly, because after the release no rotation may be applied, not even a tiny one.
    EXPECT_EQ(model.localRotation(), before);
}

TEST_F(CharacterSelect, BothArrowsHeldLeaveTheModelStill) {
    world.build(menu(0));
    engine::Transform& model = *setup().modelo();
    world.press("Interfaz/Izquierda", 0);
    // A second finger id, so that this press does not take the place of the first.
    world.press("Interfaz/Derecha", 1);
    const engine::Quat before = model.localRotation();
    world.rt.run(10, 0.02f);
    // The steps of -2 and 2 degrees cancel in each frame; the tolerance leaves room for rounding.
    EXPECT_NEAR(turned(before, model.localRotation()), 0, 1e-3);
}

TEST_F(CharacterSelect, NothingTurnsWhileTheClockIsStopped) {
    world.build(menu(0));
    engine::Transform& model = *setup().modelo();
    world.press("Interfaz/Derecha");
    // Stopped after the build, since UsuarioSetup would set an earlier 0 back to 1.
    world.rt.time.timeScale = 0;
    const engine::Quat before = model.localRotation();
    world.rt.run(10, 0.02f);
    EXPECT_EQ(model.localRotation(), before);
}

TEST_F(CharacterSelect, PlayLoadsTheNamedSceneAndQuitAsksTheAppToStop) {
    world.build(menu(0));
    engine::sendByName(world.object("Usuario"), "CargarNivel", std::string("Cinematica01"));
    // The load takes effect during a frame, not inside the send.
    world.rt.run(1);
    EXPECT_EQ(world.scene().name(), "Cinematica01");
    // A new world is needed because the first has left the menu and its Usuario behind.
    MenuWorld other;
    other.build(menu(0));
    engine::sendByName(other.object("Usuario"), "SalirDelJuego");
    // Quitting is recorded as a request, so it can be read straight after the send and the test
    // goes on running.
    EXPECT_TRUE(other.rt.quitRequested());
}
