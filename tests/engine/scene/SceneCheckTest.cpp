// The whole-assets check: every file loads, and every scene that scene data names exists.
#include "engine/core/Binding.h"
#include "engine/core/Runtime.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneCheck.h"
#include "engine/scene/SceneLoader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace engine;

namespace {

// Its one field is the one SetUp declares as naming a scene, so a value such as "Nivel2" must
// match the file scenes/Nivel2.json.
struct Puerta : Component {
    std::string SceneName;
    static void bind(Binding<Puerta>& b) { b.field("SceneName", &Puerta::SceneName); }
};

// A plain struct, not a component: it is bound so that the entries of Boton's list can be read
// from JSON. Whether textValue names a scene depends on message, as only "CambiarEscena" is
// declared in SetUp.
struct Llamada {
    std::string message;
    std::string textValue;
    static void bind(Binding<Llamada>& b) { b.field("message", &Llamada::message).field("textValue", &Llamada::textValue); }
};

struct Boton : Component {
    std::vector<Llamada> onClick;
    static void bind(Binding<Boton>& b) { b.field("onClick", &Boton::onClick); }
};

// Starts each test from assets with no problems: Calle names Nivel2 by a field and by a button
// call, and the Puerta template names Calle back. The "Otro" call carries "NoEsEscena" as a decoy
// that must not be taken for a scene. Tests then remove, overwrite or add files before running the
// check.
struct SceneCheck : ::testing::Test {
    testing_support::TempFolder folder;
    Runtime rt;
    void SetUp() override {
        rt.registry.add<Puerta>("Puerta").add<Boton>("Boton");
        rt.assets.setRoot(folder.path());
        registerTemplateAssets(rt.assets);
        declareSceneNameField(rt, "SceneName");
        declareSceneNameMessage(rt, "CambiarEscena");
        folder.write("scenes/Calle.json", R"({"objects": [
          {"name": "Salida", "components": [{"type": "Puerta", "SceneName": "Nivel2"}]},
          {"name": "Menu", "components": [{"type": "Boton", "onClick": [
             {"message": "Otro", "textValue": "NoEsEscena"}, {"message": "CambiarEscena", "textValue": "Nivel2"}]}]}
        ]})");
        folder.write("scenes/Nivel2.json", R"({"objects": []})");
        folder.write("templates/Puerta.json", R"({"name": "P", "components": [{"type": "Puerta", "SceneName": "Calle"}]})");
    }
    bool said(const std::vector<std::string>& problems, const std::string& fragment) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(fragment) != std::string::npos; });
    }
};

}  // namespace

TEST_F(SceneCheck, AllWellWhenEveryNamedSceneExists) {
    const auto problems = checkScenesAndTemplates(rt, {"Calle"}).problems;
    // front() is evaluated only when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(SceneCheck, AMissingStartSceneIsAProblem) {
    const auto problems = checkScenesAndTemplates(rt, {"Inicio"}).problems;
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "settings.json: the start scene \"Inicio\" has no file scenes/Inicio.json");
}

TEST_F(SceneCheck, ScenesNamedByFieldsAndButtonCallsMustExist) {
    // With Nivel2 gone, its two mentions in Calle give one problem each, and the template's Azotea
    // gives the third. The total of 3 also catches a report about the decoy or a repeated one.
    std::filesystem::remove(folder / "scenes/Nivel2.json");
    folder.write("templates/Puerta.json", R"({"name": "P", "components": [{"type": "Puerta", "SceneName": "Azotea"}]})");
    const auto problems = checkScenesAndTemplates(rt).problems;
    EXPECT_TRUE(said(problems, "scenes/Calle.json: object 'Salida': field 'SceneName' names the scene \"Nivel2\", which has no file scenes/Nivel2.json"));
    EXPECT_TRUE(said(problems, "scenes/Calle.json: object 'Menu': call CambiarEscena names the scene \"Nivel2\""));
    EXPECT_TRUE(said(problems, "templates/Puerta.json: object 'P': field 'SceneName' names the scene \"Azotea\""));
    EXPECT_FALSE(said(problems, "NoEsEscena")) << "only the declared handlers' arguments name scenes";
    EXPECT_EQ(problems.size(), 3u);
}

TEST_F(SceneCheck, ASceneFileThatIsAFolderOrBrokenIsAProblemAndTheOthersAreStillChecked) {
    std::filesystem::create_directories(folder / "scenes/Azotea.json");
    // The name is a number, so the message has no name to give and shows object ''.
    folder.write("scenes/Roto.json", R"({"objects": [{"name": 1}]})");
    const auto problems = checkScenesAndTemplates(rt).problems;
    EXPECT_TRUE(said(problems, "scenes/Azotea.json: is a folder, not a file"));
    EXPECT_TRUE(said(problems, "scenes/Roto.json: object '': 'name' must be text, not 1"));
    EXPECT_EQ(problems.size(), 2u);
    std::string first;
    EXPECT_FALSE(checkAllScenes(rt, first));
    EXPECT_EQ(first, problems.front());
}

TEST_F(SceneCheck, ASceneStillToComeIsANoteNotAProblem) {
    // Two doors name the missing Tejado, yet the declared scene gives a single note that counts
    // both and quotes the first.
    folder.write("scenes/Azotea.json", R"({"objects": [
      {"name": "Salida", "components": [{"type": "Puerta", "SceneName": "Tejado"}]},
      {"name": "Otra", "components": [{"type": "Puerta", "SceneName": "Tejado"}]}]})");
    declareSceneToCome(rt, "Tejado");
    const SceneCheckReport report = checkScenesAndTemplates(rt);
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_EQ(report.notes[0], "the scene \"Tejado\" is still to come: named 2 times, first by scenes/Azotea.json: object 'Salida': field 'SceneName'");
    // The declaration is not withdrawn on this runtime; adding the file alone makes the note go
    // away on the next check.
    folder.write("scenes/Tejado.json", R"({"objects": []})");
    EXPECT_TRUE(checkScenesAndTemplates(rt).notes.empty()) << "once it ships, it is checked like any other";
}
