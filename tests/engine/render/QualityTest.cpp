// The shipped quality table: six levels from cheapest to richest, each looking different from
// its neighbours; a table that cannot be used is refused with a line naming the file.
#include "engine/render/Quality.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;

namespace {

QualityTable shipped() {
    QualityTable t;
    std::string error;
    EXPECT_TRUE(t.read(std::filesystem::path(CALLEJON_SOURCE_ASSETS) / "quality.json", error)) << error;
    return t;
}

/// How many of the knobs a player can see differ between two levels.
int visibleChanges(const QualityLevel& a, const QualityLevel& b) {
    return (a.renderScale != b.renderScale) + (a.msaa != b.msaa) + (a.shadowMapSize != b.shadowMapSize) +
           (a.shadowSoftness != b.shadowSoftness) + (a.blobShadows != b.blobShadows) + (a.drawDistance != b.drawDistance) +
           (a.fogDensity != b.fogDensity) + (a.lampLights != b.lampLights) + (a.glow != b.glow) + (a.wetStreet != b.wetStreet);
}

} // namespace

TEST(QualityTable, EachLevelCostsMoreAndShowsMoreThanTheOneBelow) {
    const QualityTable t = shipped();
    for (int i = 1; i < QualityTable::kLevels; ++i) {
        const QualityLevel &lower = t.level(i - 1), &higher = t.level(i);
        EXPECT_GE(visibleChanges(lower, higher), 3) << "levels " << i - 1 << " and " << i;
        EXPECT_GE(higher.renderScale, lower.renderScale) << i;
        EXPECT_GE(higher.lampLights, lower.lampLights) << i;
        EXPECT_GT(higher.drawDistance, lower.drawDistance) << i;
        EXPECT_LT(higher.fogDensity, lower.fogDensity) << i;
    }
}

TEST(QualityTable, LevelsOutOfRangeAreClamped) {
    const QualityTable t = shipped();
    EXPECT_EQ(t.level(-3).name, t.level(0).name);
    EXPECT_EQ(t.level(9).name, t.level(5).name);
}

TEST(QualityTable, ATableThatCannotBeUsedIsRefusedNamingTheFile) {
    struct Case {
        const char* what;
        const char* text;
        const char* says;
    };
    const Case cases[] = {
        {"five levels", R"({"levels": [{}, {}, {}, {}, {}]})", "exactly 6 levels"},
        {"no levels", R"({"niveles": []})", "levels"},
        {"not JSON", "levels: six", "quality.json"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const auto file = folder.path() / "quality.json";
        std::ofstream(file) << c.text;
        QualityTable t;
        std::string error;
        EXPECT_FALSE(t.read(file, error)) << c.what;
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}
