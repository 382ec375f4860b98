// Cinematic pages and scene switching: next and back, the loading panel and the scene that
// loads half a second later, a second press meanwhile, and the real story scenes turned by
// their own buttons.
#include "engine/core/Send.h"
#include "game/menus/ChangeScene.h"
#include "game/menus/CinematicaPaginas.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

using namespace game;
using testing_support::MenuWorld;

namespace {

// Builds small scenes from JSON text and turns their pages by named messages, then does the same
// in the real story scenes by tapping their buttons. A turn moves the active page on by one; a
// turn past the last hides it, shows the loading panel and starts the delay before the next scene
// loads. The tests watch three things along that path: the page index, the active objects and the
// name of the current scene.
std::string pages(int count, int first = 0) {
    std::string list, objects;
    for (int i = 0; i < count; ++i) {
        const std::string n = "P" + std::to_string(i);
        list += (i ? ", " : "") + std::string("\"Paginas/") + n + "\"";
        // Only page `first` starts active, so an index past the end, as in pages(2, 5), leaves
        // them all hidden.
        objects += (i ? ", " : "") + std::string(R"({"name": ")") + n + R"(", "active": )" + (i == first ? "true" : "false") + "}";
    }
    return R"({"name": "Paginas", "children": [)" + objects + R"(]},
        {"name": "Cargando", "active": false},
        {"name": "Historia", "components": [{"type": "CinematicaPaginas", "Paginas": [)" +
           list + R"(],
          "paginaActual": )" +
           std::to_string(first) + R"(, "SceneName": "Cinematica05", "Cargando": "Cargando"}]})";
}

class Pages : public ::testing::Test {
protected:
    void next() { engine::sendByName(world.object("Historia"), "PaginaSiguiente"); }
    void back() { engine::sendByName(world.object("Historia"), "PaginaAnterio"); }
    CinematicaPaginas& historia() { return world.component<CinematicaPaginas>("Historia"); }
    // Joins the names of the active pages: an empty result means none, and two shown at once would
    // give "P0P1" and fail the comparison.
    std::string shown() {
        std::string s;
        for (auto& o : world.object("Paginas").transform().children())
            if (o->gameObject().activeSelf()) s += o->gameObject().name;
        return s;
    }
    bool loading() { return world.object("Cargando").activeSelf(); }
    // At 0.1 s a frame, the half-second delay is five frames.
    void frames(int n) { world.rt.run(n, 0.1f); }
    MenuWorld world;
};

}  // namespace

TEST_F(Pages, OnePageShowsTheLoadingPanelAndLoadsHalfASecondLater) {
    world.build(pages(1));
    next();
    EXPECT_TRUE(loading());
    EXPECT_EQ(shown(), "");
    frames(4);
    // The built scene has an empty name, so this means nothing has loaded yet.
    EXPECT_EQ(world.scene().name(), "");
    frames(1);
    EXPECT_EQ(world.scene().name(), "Cinematica05");
}

TEST_F(Pages, NextTwiceDuringTheHalfSecondLoadsWhenTheFirstEnds) {
    world.build(pages(1));
    next();
    frames(2);
    // Pressed 0.2 s in. Had it restarted the delay, the load would come at 0.7 s instead of 0.5.
    next();
    frames(2);
    EXPECT_EQ(world.scene().name(), "");
    frames(1);
    EXPECT_EQ(world.scene().name(), "Cinematica05");
    // Runs past 0.7 s, where a delay counted from the second press would end.
    frames(5);
    EXPECT_EQ(world.scene().name(), "Cinematica05");
}

TEST_F(Pages, BackOnTheFirstPageDoesNothingAndNextBackAlternate) {
    world.build(pages(3));
    back();
    EXPECT_EQ(historia().paginaActual, 0);
    EXPECT_EQ(shown(), "P0");
    for (int i = 0; i < 3; ++i) {
        next();
        EXPECT_EQ(shown(), "P1");
        back();
        EXPECT_EQ(shown(), "P0");
    }
    // From P0 two turns reach P2, the last of three, and the panel must stay hidden until the
    // third.
    next();
    next();
    EXPECT_EQ(shown(), "P2");
    EXPECT_FALSE(loading());
    next();
    EXPECT_TRUE(loading());
    EXPECT_EQ(shown(), "");
}

TEST_F(Pages, APageBeyondTheLastMakesNextDoNothing) {
    world.build(pages(2, 5));
    next();
    EXPECT_EQ(historia().paginaActual, 5);
    EXPECT_FALSE(loading());
    // A full second, twice the delay, shows that no load was started unseen.
    frames(10);
    EXPECT_EQ(world.scene().name(), "");
}

TEST_F(Pages, TheExitWaitsWhileTheClockIsStopped) {
    world.build(pages(1));
    world.rt.time.timeScale = 0;
    next();
    // Two seconds of frames count for nothing at time scale zero, so the whole half second is
    // still to run once it is back at 1.
    frames(20);
    EXPECT_EQ(world.scene().name(), "");
    world.rt.time.timeScale = 1;
    frames(5);
    EXPECT_EQ(world.scene().name(), "Cinematica05");
}

TEST(ChangeScene, SaysHelloAndReloadingTheSameSceneResetsIt) {
    MenuWorld world;
    world.open("Cinematica01");
    // Leaves page 0 first; otherwise a reload could not be told from no reload.
    world.tap("Interfaz/Abajo/Siguiente");
    EXPECT_EQ(world.component<CinematicaPaginas>("Historia").paginaActual, 1);
    engine::GameObject& o = world.scene().createObject("Cambio");
    o.addComponent<ChangeScene>();
    world.log.clear();
    engine::sendByName(o, "changeScene", std::string("Cinematica01"));
    EXPECT_EQ(world.log.count("Hello"), 1);
    world.rt.run(1);
    // Looked up afresh, since the component read before belonged to the scene that was replaced.
    EXPECT_EQ(world.component<CinematicaPaginas>("Historia").paginaActual, 0);
}

// Every story scene, turned by its own buttons to the end: the loading panel, then the level
// it tells of (the last one: home).
TEST(StoryScenes, EachIsTurnedToTheEndByItsButtonsAndLeadsOn) {
    const std::pair<const char*, const char*> kChain[] = {{"Cinematica01", "Nivel01"}, {"Cinematica02", "Nivel02"}, {"Cinematica03", "Nivel03"}, {"Cinematica04", "Nivel04"}, {"Cinematica05", "Menu"}};
    for (const auto& [name, next] : kChain) {
        MenuWorld world;
        world.open(name);
        auto& h = world.component<CinematicaPaginas>("Historia");
        const int count = static_cast<int>(h.Paginas.size());
        ASSERT_GE(count, 2) << name;
        EXPECT_TRUE(h.Paginas[0]->activeSelf()) << name;
        for (int i = 1; i < count; ++i) EXPECT_FALSE(h.Paginas[static_cast<std::size_t>(i)]->activeSelf()) << name;
        // Back on the first page must change nothing, or the count of presses below would be off.
        world.tap("Interfaz/Abajo/Atras");
        EXPECT_EQ(h.paginaActual, 0);
        // With three pages, two presses reach the last one and the third opens the panel.
        for (int i = 0; i < count; ++i) world.tap("Interfaz/Abajo/Siguiente");
        EXPECT_TRUE(world.object("Interfaz/Cargando").activeSelf()) << name;
        // h belongs to the story scene, so it must not be read after this run switches scenes.
        world.rt.run(30);
        EXPECT_EQ(world.scene().name(), next) << name;
    }
}
