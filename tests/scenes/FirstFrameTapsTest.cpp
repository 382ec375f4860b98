// A quick second press that lands in the first frame of a freshly loaded Menu or Ajustes: the
// scene's creation steps have read the saved files before the press reaches it, so the save
// it makes keeps the player's progress instead of the scene's first-run values. The presses go
// through the real buttons in the frame's input phase, one per frame, as a fast double tap does.
#include "engine/ui/PointerRouter.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

using namespace game;
using testing_support::MenuWorld;

namespace {

struct DoubleTap {
    const char* name;
    const char* scene;              ///< where the first press lands
    std::vector<std::string> taps;  ///< one per frame, the first a scene change
    DataGame expected;              ///< the saved game afterwards
};

void PrintTo(const DoubleTap& c, std::ostream* os) { *os << c.name; }

const DataGame kSaved{.Dinero = 5000, .PSeleccionado = 0, .NivelGrafico = 1, .VidasExtra = 2, .Vidas = 3};
// A layout in view on the test canvas, so the editor keeps it as it is.
const DataControles kLayout{82.5f, 82.5f, 0, 0.75f, -172.5f, 150, 0, 1.25f};

const char* kSelect = "Interfaz/Tienda/Personaje01/Seleccionar";

class FirstFrameTaps : public ::testing::TestWithParam<DoubleTap> {
protected:
    // Presses queued here reach the scene in the frame's own input phase, one per frame.
    void pressInInputPhase(std::vector<std::string> paths) {
        queue_.assign(paths.begin(), paths.end());
        world.rt.hooks.pollEvents = [this](engine::Runtime& rt) {
            if (queue_.empty()) return;
            const std::string path = queue_.front();
            queue_.pop_front();
            engine::GameObject* o = engine::findByPath(rt.scene(), path);
            ASSERT_NE(o, nullptr) << rt.scene().name() << " has no " << path;
            const engine::Vec2 at = o->getComponent<engine::Widget>()->rect().centre;
            router_.reset();
            router_.down(rt.scene(), 0, at);
            router_.up(rt.scene(), 0, at);
        };
    }
    void openFresh(const std::string& scene) {
        world.rt.loadScene(scene);
        world.rt.run(1);  // loaded at the end of this frame; its first frame is the next one
    }

    MenuWorld world;

private:
    std::deque<std::string> queue_;
    engine::PointerRouter router_;
};

TEST_P(FirstFrameTaps, KeepTheSavedGame) {
    const DoubleTap& c = GetParam();
    ASSERT_TRUE(store(kSaved, saveGameFile(world.data.path())));
    ASSERT_TRUE(store(kLayout, controlLayoutFile(world.data.path())));
    openFresh(c.scene);
    pressInInputPhase(c.taps);
    world.rt.run(static_cast<int>(c.taps.size()) + 2);

    const auto saved = fetch<DataGame>(saveGameFile(world.data.path()));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Dinero, c.expected.Dinero);
    EXPECT_EQ(saved->NivelGrafico, c.expected.NivelGrafico);
    EXPECT_EQ(saved->VidasExtra, c.expected.VidasExtra);
    EXPECT_EQ(saved->PSeleccionado, c.expected.PSeleccionado);
    const auto layout = fetch<DataControles>(controlLayoutFile(world.data.path()));
    ASSERT_TRUE(layout.has_value());
    EXPECT_EQ(*layout, kLayout) << "the stored control layout was reset";
}

DataGame withQuality(int level) {
    DataGame d = kSaved;
    d.NivelGrafico = level;
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Presses, FirstFrameTaps,
    ::testing::Values(
        DoubleTap{"SelectTwiceInTheMenu", "Menu", {kSelect, kSelect, kSelect}, kSaved},
        DoubleTap{"SettingsThenAQualityButton", "Menu", {"Interfaz/ArribaDerecha/Ajustes", "Interfaz/Arriba/Calidad4"}, withQuality(4)},
        DoubleTap{"BackToTheMenuThenSelect", "Ajustes", {"Interfaz/ArribaIzquierda/Volver", kSelect}, kSaved},
        DoubleTap{"SettingsThenStoreTheLayout", "Menu", {"Interfaz/ArribaDerecha/Ajustes", "Interfaz/Editor/Guardar"}, kSaved}),
    [](const ::testing::TestParamInfo<DoubleTap>& i) { return std::string(i.param.name); });

}  // namespace
