// Every scene and template the game ships loads, and each scene runs a few headless seconds.
#include "engine/core/Log.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <filesystem>

using testing_support::GameWorld;

// Checks everything at once through checkAllScenes, then steps each .json scene of the source
// assets for three seconds of game time, with a missing folder skipping that second test.
TEST(ShippedScenes, EverySceneAndTemplateLoads) {
    GameWorld world;
    std::string error;
    EXPECT_TRUE(engine::checkAllScenes(world.rt, error)) << error;
}

TEST(ShippedScenes, EachSceneRunsWithoutErrors) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(CALLEJON_SOURCE_ASSETS) / "scenes";
    if (!fs::is_directory(folder)) GTEST_SKIP() << "no scenes shipped yet";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        // A new world per file, so no scene starts with objects or state left by the one before.
        GameWorld world;
        const std::string name = entry.path().stem().string();
        ASSERT_TRUE(world.rt.loadSceneNow(name)) << name;
        world.runFor(3);
    }
}
