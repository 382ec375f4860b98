// A key given twice in one JSON object is an error naming the key (a scene with "objects"
// twice would otherwise load an empty street and pass the check); the same key in different
// objects is of course fine. And a link inside the assets folder that leads out of it is refused.
#include "engine/core/Runtime.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

TEST(RepeatedKeys, AKeyTwiceInOneObjectIsAnErrorAndApartIsNot) {
    struct Row {
        const char* text;
        const char* says;  ///< empty: parses
    };
    const Row rows[] = {
        {R"({"objects": [{"name": "A"}], "objects": []})", "x.json: the key \"objects\" is given twice in one object"},
        {R"({"objects": [{"name": "A", "position": [0, 0, 0], "name": "B"}]})", "the key \"name\" is given twice"},
        {R"({"a": {"b": 1, "c": {"b": 2, "b": 3}}})", "the key \"b\" is given twice"},
        {R"({"objects": [{"name": "A"}, {"name": "B"}]})", ""},
        {R"({"a": {"b": 1}, "c": {"b": 2}, "b": [{"b": 3}, {"b": 4}]})", ""},
        {R"([{"k": 1}, {"k": 1}])", ""},
    };
    for (const Row& r : rows) {
        nlohmann::json out;
        std::string error;
        const bool parsed = parseJsonText(r.text, "x.json", out, error);
        EXPECT_EQ(parsed, std::string(r.says).empty()) << r.text;
        if (!parsed) {
            EXPECT_NE(error.find(r.says), std::string::npos) << error;
        } else {
            EXPECT_EQ(out, nlohmann::json::parse(r.text)) << r.text;  // the checked read builds the same value
        }
    }
}

TEST(AssetLinks, ALinkOutOfTheAssetsFolderIsRefusedAndOneWithinIsRead) {
    testing_support::TempFolder outside;
    outside.write("secreto.json", R"({"name": "Secreto"})");
    testing_support::TempFolder assets;
    assets.write("templates/Caja.json", R"({"name": "Caja"})");
    std::filesystem::create_symlink(outside / "secreto.json", assets / "templates/Fuera.json");
    std::filesystem::create_symlink(assets / "templates/Caja.json", assets / "templates/Dentro.json");
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_symlink(outside / "secreto.json", assets / "scenes/Fuera.json");

    RuntimeHooks hooks;
    hooks.populateScene = populateSceneByName;
    Runtime rt(hooks);
    rt.assets.setRoot(assets.path());
    registerTemplateAssets(rt.assets);
    std::string error;
    EXPECT_EQ(rt.assets.load<Template>("template", "templates/Fuera.json", error), nullptr);
    EXPECT_EQ(error, "templates/Fuera.json: a link that leads out of the assets folder");
    error.clear();
    EXPECT_NE(rt.assets.load<Template>("template", "templates/Dentro.json", error), nullptr) << error;
    EXPECT_FALSE(rt.loadSceneNow("Fuera"));
}
