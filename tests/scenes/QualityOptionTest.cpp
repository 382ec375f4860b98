// A quality level held for the run (the command line's --quality) outlasts the saved game's
// level in the menu, the settings and a level; a choice in the settings is still saved.
#include "game/progress/DataGame.h"
#include "game/progress/SavedFile.h"
#include "game/progress/SavedFileNames.h"
#include "support/MenuWorld.h"

#include <gtest/gtest.h>

using namespace game;
using testing_support::MenuWorld;

TEST(QualityOption, HeldLevelOutlastsTheSavedOneInEveryScene) {
    for (const int held : {0, 5}) {
        MenuWorld world;
        world.rt.pinQuality(held);
        world.open("Menu");
        EXPECT_EQ(world.rt.quality(), held) << "the menu reads the saved level 3";
        world.tap("Interfaz/ArribaDerecha/Ajustes");
        ASSERT_EQ(world.scene().name(), "Ajustes");
        world.tap("Interfaz/Arriba/Calidad1");
        EXPECT_EQ(world.rt.quality(), held);
        const auto saved = fetch<DataGame>(saveGameFile(world.rt.dataFolder));
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->NivelGrafico, 1) << "the choice is saved for later runs";
        world.open("Nivel01");
        EXPECT_EQ(world.rt.quality(), held);
    }
}

TEST(QualityOption, WithoutAHeldLevelTheSavedOneCounts) {
    MenuWorld world;
    world.open("Menu");
    world.tap("Interfaz/ArribaDerecha/Ajustes");
    world.tap("Interfaz/Arriba/Calidad1");
    world.open("Nivel01");
    EXPECT_EQ(world.rt.quality(), 1);
}
