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

// Reads quality.json from the source assets folder. The failed read is an EXPECT because the fatal
// ASSERT macros need a function returning void; the error text goes to the test output and the
// caller still gets its table.
QualityTable shipped() {
    QualityTable t;
    std::string error;
    EXPECT_TRUE(t.read(std::filesystem::path(CALLEJON_SOURCE_ASSETS) / "quality.json", error)) << error;
    return t;
}

/// How many of the knobs a player can see differ between two levels.
int visibleChanges(const QualityLevel& a, const QualityLevel& b) {
    // Each comparison counts as 0 or 1, so the sum runs from 0 to 10. A level's name and
    // smoothEdges are not counted; a new visible knob counts only once it has a term here.
    return (a.renderScale != b.renderScale) + (a.msaa != b.msaa) + (a.shadowMapSize != b.shadowMapSize) +
           (a.shadowSoftness != b.shadowSoftness) + (a.blobShadows != b.blobShadows) + (a.drawDistance != b.drawDistance) +
           (a.fogDensity != b.fogDensity) + (a.lampLights != b.lampLights) + (a.glow != b.glow) + (a.wetStreet != b.wetStreet);
}

}  // namespace

TEST(QualityTable, EachLevelCostsMoreAndShowsMoreThanTheOneBelow) {
    const QualityTable t = shipped();
    // Starts at 1 so that i - 1 is a real level: six levels give five neighbouring pairs.
    for (int i = 1; i < QualityTable::kLevels; ++i) {
        const QualityLevel &lower = t.level(i - 1), &higher = t.level(i);
        EXPECT_GE(visibleChanges(lower, higher), 3) << "levels " << i - 1 << " and " << i;
        EXPECT_GE(higher.renderScale, lower.renderScale) << i;
        EXPECT_GE(higher.lampLights, lower.lampLights) << i;
        // Draw distance must grow and fog must thin at each step, hence the strict comparisons;
        // render scale and lamp count may stay level between neighbours.
        EXPECT_GT(higher.drawDistance, lower.drawDistance) << i;
        EXPECT_LT(higher.fogDensity, lower.fogDensity) << i;
    }
}

TEST(QualityTable, LevelsOutOfRangeAreClamped) {
    const QualityTable t = shipped();
    // Six levels have indices 0 to 5, so -3 lands on 0 and 9 on 5. Names stand in for the whole
    // level here.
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
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before read opens it.
        std::ofstream(file) << c.text;
        QualityTable t;
        std::string error;
        EXPECT_FALSE(t.read(file, error)) << c.what;
        EXPECT_NE(error.find(file.string()), std::string::npos) << c.what << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

TEST(QualityTable, AKnobOfTheWrongKindOrOutOfItsRangeIsRefusedNamingLevelAndKnob) {
    // Five empty levels come first, so the case's own text is the sixth, which the messages call
    // levels[5].
    const std::string five = R"({}, {}, {}, {}, {})";
    struct Case {
        std::string level;
        const char* says;
    };
    // The two large reals fail at different stages: 1e39 fits a double and reaches the range
    // check, while 1e309 is beyond any double and stops the JSON parser. 18446744073709551615 is
    // 2^64 - 1, which must be judged before any narrowing could turn it into -1.
    const Case cases[] = {
        {R"({"msaa": "4"})", "levels[5]: \"msaa\" must be a whole number from 0 to 8, not \"4\""},
        {R"({"msaa": 18446744073709551615})", "\"msaa\" must be a whole number from 0 to 8, not 18446744073709551615"},
        {R"({"lampLights": 17})", "\"lampLights\" must be a whole number from 0 to 16, not 17"},
        {R"({"renderScale": 1e39})", "\"renderScale\" must be a number from 0.25 to 2.0, not 1e+39"},
        {R"({"fogDensity": -0.1})", "\"fogDensity\" must be a number from 0.0 to 10.0"},
        {R"({"glow": 1})", "\"glow\" must be true or false, not 1"},
        {R"({"smoothEdges": "yes"})", "levels[5]: \"smoothEdges\" must be true or false, not \"yes\""},
        {R"({"name": 3})", "\"name\" must be text, not 3"},
        {R"({"brillo": 1})", "levels[5]: unknown key \"brillo\""},
        {R"(7)", "levels[5]: must be an object, not 7"},
        {R"({"drawDistance": 1e309})", "not valid JSON (number overflow"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder folder;
        const auto file = folder.path() / "quality.json";
        std::ofstream(file) << R"({"levels": [)" + five + ", " + c.level + "]}";
        QualityTable t;
        std::string error;
        EXPECT_FALSE(t.read(file, error)) << c.level;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.level << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    testing_support::TempFolder folder;
    // A folder bearing the file's name: the path exists, so a test for existence alone would let
    // it through.
    std::filesystem::create_directories(folder.path() / "quality.json");
    QualityTable t;
    std::string error;
    EXPECT_FALSE(t.read(folder.path() / "quality.json", error));
    EXPECT_NE(error.find("is a folder, not a file"), std::string::npos) << error;
}
