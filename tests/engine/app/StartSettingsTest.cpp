// settings.json: the start scene, its default, and the one line a broken file gives.
#include "engine/app/StartSettings.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

// The same out variables go through every call, so each check also proves that readStartScene
// writes the scene anew and doesn't leave the last one standing.
TEST(StartSettings, NamesTheStartSceneOrDefaultsToTheStreet) {
    testing_support::TempFolder folder;
    std::string scene, error;
    EXPECT_TRUE(readStartScene(folder / "settings.json", scene, error)) << error;
    // A missing file counts as success: the call returns true and fills in the default itself.
    EXPECT_EQ(scene, "Calle") << "no file: the sandbox street";
    EXPECT_TRUE(readStartScene(folder.write("settings.json", R"({"startScene": "Menu"})"), scene, error)) << error;
    EXPECT_EQ(scene, "Menu");
    // The scene still holds "Menu" from the call before, so "Calle" here can only come from the
    // default being written over it.
    EXPECT_TRUE(readStartScene(folder.write("settings.json", "{}"), scene, error)) << error;
    EXPECT_EQ(scene, "Calle");
    // A filled "ads" object is checked in the same read, yet has no effect on the scene that comes
    // out.
    EXPECT_TRUE(readStartScene(folder.write("settings.json", R"({"startScene": "Menu", "ads": {"gameId": "g",
        "placementId": "rewardedVideo", "standInSeconds": 5, "standInAvailable": true}})"),
                               scene, error))
        << error;
    EXPECT_EQ(scene, "Menu");
}

TEST(StartSettings, ABrokenFileIsOneLine) {
    struct Row {
        const char* text;
        // A piece of the message, looked up with find, so a row may leave out the "settings.json:
        // " in front.
        const char* says;
    };
    // 1e309 is beyond the largest double, so it already fails as JSON. 1e39 still fits a double
    // and gets as far as the check for 0 to 600 seconds. Keys match by exact case: "startscene" is
    // unknown, not another spelling of "startScene".
    const Row rows[] = {
        {"{", "settings.json: not valid JSON"},
        {R"({"startScene": 1e309})", "settings.json: not valid JSON (number overflow"},
        {R"(["Calle"])", "settings.json: must hold {\"startScene\": \"NAME\"}, not an array of 1 value"},
        {R"({"startScene": 3})", "settings.json: \"startScene\" must be a scene's name, not 3"},
        {R"({"startScene": "../../etc/passwd"})", "\"startScene\" must be a scene's name, not \"../../etc/passwd\""},
        {R"({"startScene": ""})", "\"startScene\" must be a scene's name, not \"\""},
        {R"({"startscene": "Calle"})", "settings.json: unknown key \"startscene\""},
        {R"({"ads": []})", "settings.json: \"ads\" must be an object, not []"},
        {R"({"ads": {"standInSeconds": 1e39}})", "settings.json: \"ads\": \"standInSeconds\" must be a number of seconds from 0 to 600, not 1e+39"},
        {R"({"ads": {"standInSeconds": -1}})", "\"standInSeconds\" must be a number of seconds from 0 to 600, not -1"},
        {R"({"ads": {"gameId": 7}})", "settings.json: \"ads\": \"gameId\" must be text, not 7"},
        {R"({"ads": {"standInAvailable": "si"}})", "\"standInAvailable\" must be true or false, not \"si\""},
        {R"({"ads": {"placement": "x"}})", "settings.json: \"ads\" has an unknown key \"placement\""},
    };
    for (const Row& r : rows) {
        testing_support::TempFolder folder;
        std::string scene, error;
        EXPECT_FALSE(readStartScene(folder.write("settings.json", r.text), scene, error)) << r.text;
        EXPECT_NE(error.find(r.says), std::string::npos) << r.text << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    testing_support::TempFolder folder;
    // A folder of that name must not pass for a missing file, which would give the default scene
    // and no error.
    std::filesystem::create_directories(folder / "settings.json");
    std::string scene, error;
    EXPECT_FALSE(readStartScene(folder / "settings.json", scene, error));
    EXPECT_EQ(error, "settings.json: is a folder, not a file");
}
