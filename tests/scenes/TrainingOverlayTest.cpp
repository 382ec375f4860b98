// The training overlay: off by default; the settings' switch (a button calling "ToggleOverlay"
// on its own object) turns it on and off, at time scale 0 too, and keeps its caption telling
// the state; once on, the marks of the real street are gathered every frame: eyes rays with
// their hits, state names above the figures, the sensing volumes, and the costs of
// the last second's frames.
#include "engine/app/OverlayMarks.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerRouter.h"
#include "support/GameWorld.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(TrainingOverlay, TheSettingsSwitchTurnsItOnAndOffAndSaysSo) {
    testing_support::GameWorld w;
    testing_support::TempFolder folder;
    const auto file = folder.write("scenes/Ajustes.json", R"({"objects": [{"name": "Interfaz", "layer": "UI", "children": [
        {"name": "Entrenamiento", "position": [640, 360, 0], "components": [
            {"type": "Button", "size": [300, 90, 0], "caption": "?", "onClick": [{"message": "ToggleOverlay"}]},
            {"type": "OverlaySwitch", "captionOn": "Entrenamiento: sí", "captionOff": "Entrenamiento: no"}]}]}]})");
    std::string error;
    ASSERT_TRUE(loadSceneFile(w.rt.scene(), file, error)) << error;
    w.rt.time.timeScale = 0;  // a paused game's settings still work
    w.rt.run(1);
    const Button& b = *w.rt.scene().find("Entrenamiento")->getComponent<Button>();
    EXPECT_FALSE(w.rt.overlay.shown);
    EXPECT_EQ(b.caption, "Entrenamiento: no");
    PointerRouter router;
    for (bool expected : {true, false, true}) {
        router.down(w.rt.scene(), 0, {640, 360});
        router.up(w.rt.scene(), 0, {640, 360});
        w.rt.run(1);
        EXPECT_EQ(w.rt.overlay.shown, expected);
        EXPECT_EQ(b.caption, expected ? "Entrenamiento: sí" : "Entrenamiento: no");
    }
}

TEST(TrainingOverlay, GathersTheMarksOfTheStreetEveryFrame) {
    testing_support::GameWorld w;
    registerOverlayMarks(w.rt.overlay);
    ASSERT_TRUE(w.rt.loadSceneNow("Calle"));
    w.runFor(0.5f);
    EXPECT_TRUE(w.rt.overlay.lines.empty()) << "nothing is gathered while it is off";
    EXPECT_TRUE(w.rt.overlay.costs().empty());
    w.rt.overlay.shown = true;
    w.runFor(2);
    const Overlay& ov = w.rt.overlay;
    // Four figures with eyes (the player, three fighters): four rays, each with a state name.
    EXPECT_GE(ov.lines.size(), 4u);
    std::vector<std::string> states;
    for (const auto& t : ov.texts) states.push_back(t.text);
    EXPECT_EQ(states.size(), 4u);
    EXPECT_NE(std::find(states.begin(), states.end(), "Idle"), states.end()) << "the player stands";
    // The fighters' detectors and the player's weapon sensor are spheres: three rings each.
    EXPECT_GE(ov.rings.size(), 12u);
    EXPECT_EQ(ov.costs().size(), static_cast<std::size_t>(Overlay::kFrames)) << "the last second only";
    for (const FrameCost& c : ov.costs()) EXPECT_GE(c.logic + c.physics, 0.0f);
}
