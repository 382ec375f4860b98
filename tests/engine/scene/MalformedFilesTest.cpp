// Hostile and broken scene, template and controller files: each gives one short line naming
// the file, the object and the field, nothing throws, and no depth of nesting reaches the stack.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Binding.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Assets.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

namespace {

// A component with one field for each kind of value the rows try to break: whole number, real,
// colour, list of reals and list of templates.
struct Hardy : Component {
    std::int32_t Vida = 0;
    float Rango = 0;
    Vec4 Color{0};
    std::vector<float> tiempos;
    std::vector<TemplateRef> Items;
    static void bind(Binding<Hardy>& b) {
        // These strings are both the keys looked up in the JSON and the names quoted in the
        // messages, so the expected texts below depend on them.
        b.field("Vida", &Hardy::Vida)
            .field("Rango", &Hardy::Rango)
            .field("Color", &Hardy::Color)
            .field("tiempos", &Hardy::tiempos)
            .field("Items", &Hardy::Items);
    }
};

/// `count` objects each the only child of the one before.
std::string nestedChildren(int count) {
    // The innermost {} is an object too, so the text holds count + 1 of them: a count of 2 gives
    // N, N and one unnamed. Loops build it, so 100,000 levels cost no stack here.
    std::string text;
    for (int i = 0; i < count; ++i) text += R"({"name": "N", "children": [)";
    text += "{}";
    for (int i = 0; i < count; ++i) text += "]}";
    return text;
}

// A count of 3 gives [[[]]].
std::string nestedArray(int count) { return std::string(count, '[') + std::string(count, ']'); }

// Takes the objects already separated by commas; an empty string gives a valid scene with none.
std::string scene(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// The value is pasted in as raw JSON, so a text value must bring its own quotes, as the colour
// rows do.
std::string withField(const std::string& field, const std::string& value) {
    return scene(R"({"name": "A", "components": [{"type": "Hardy", ")" + field + R"(": )" + value + "}]}");
}

struct MalformedFiles : ::testing::Test {
    testing_support::TempFolder folder;
    Runtime rt;
    // Hardy must be registered before a scene that names it is loaded. With the temporary folder
    // as the root, messages can show short paths such as scenes/Test.json.
    void SetUp() override {
        rt.registry.add<Hardy>("Hardy");
        rt.assets.setRoot(folder.path());
        registerTemplateAssets(rt.assets);
    }
    bool load(const std::filesystem::path& file, std::string& error) {
        // The scene lives only for this call, so whatever a failed load leaves in it cannot reach
        // the next row. Tests that look at the loaded objects make their own scene.
        Scene scene(rt, "Test");
        return loadSceneFile(scene, file, error);
    }
};

// Shared by every malformed case: no line break and under 300 bytes, however large the offending
// value. On failure only the start of an overlong message is printed.
void expectOneShortLine(const std::string& error, const std::string& what) {
    EXPECT_EQ(error.find('\n'), std::string::npos) << what << ": " << error;
    EXPECT_LT(error.size(), 300u) << what << ": " << error.substr(0, 300);
}

}  // namespace

TEST_F(MalformedFiles, EachKindGivesOneShortLineNamingFileObjectAndField) {
    // The templates are written once and stay on disk for all rows; only scenes/Test.json is
    // rewritten each time.
    folder.write("templates/Huge.json", R"({"name": "H", "components": [{"type": "Hardy", "Rango": 1e309}]})");
    folder.write("templates/SinNombre.json", R"({"name": 7})");
    std::filesystem::create_directories(folder / "templates/Carpeta.json");
    std::filesystem::create_directories(folder / "secret");
    folder.write("secret/x.json", R"({"name": "X"})");
    // 2 << 20 is 2,097,152 characters. That stays under the 8 MB file limit, so the text is parsed
    // and reaches the message that has to shorten it.
    const std::string twoMegabytes = "\"" + std::string(2 << 20, 'x') + "\"";
    struct Row {
        const char* what;
        std::string text;
        const char* says;
    };
    // Neighbouring rows trip different limits. 1e309 is too big for a double and fails in parsing;
    // 1e39 parses and fails when stored as a float; 2147483648 is one past the largest 32-bit int.
    // For nesting, 70 arrays exceed the 64 allowed in a field and 260 objects the 256 allowed in a
    // scene, while 100,000 of either is refused for the file as a whole, with no object named. The
    // detour path goes down one folder and up two, so it ends above the root.
    const Row rows[] = {
        {"a number no double holds", withField("Rango", "1e309"), "scenes/Test.json: not valid JSON (number overflow"},
        {"the same in a template", scene(R"({"template": "templates/Huge.json"})"), "templates/Huge.json: not valid JSON"},
        {"a name that is a number", scene(R"({"name": 5})"), "scenes/Test.json: object '': 'name' must be text, not 5"},
        {"a name that is null", scene(R"({"name": "A", "children": [{"name": null}]})"), "object 'A': 'name' must be text, not null"},
        {"a template's name that is a number", scene(R"({"template": "templates/SinNombre.json"})"),
         "templates/SinNombre.json: object '': 'name' must be text, not 7"},
        {"a template that is a folder", scene(R"({"name": "A", "template": "templates/Carpeta.json"})"),
         "object 'A': 'template': templates/Carpeta.json: is a folder, not a file"},
        {"the assets folder as a template", scene(R"({"name": "A", "template": "."})"), "\".\" leaves the assets folder"},
        {"a template up and out", scene(R"({"name": "A", "template": "../../../../etc/passwd"})"),
         "object 'A': 'template': \"../../../../etc/passwd\" leaves the assets folder"},
        {"a template out by a detour", scene(R"({"name": "A", "template": "templates/../../secret/x.json"})"), "leaves the assets folder"},
        {"an absolute template path", scene(R"({"name": "A", "template": "/etc/passwd"})"), "leaves the assets folder"},
        {"a missing template", scene(R"({"name": "A", "template": "templates/Nada.json"})"), "templates/Nada.json: cannot be read"},
        {"a template field out of the folder", withField("Items", R"(["../secret/x.json"])"),
         "object 'A': Hardy field 'Items': element 0: \"../secret/x.json\" leaves the assets folder"},
        {"an int beyond 64 bits' sign", withField("Vida", "18446744073709551615"),
         "object 'A': Hardy field 'Vida': expected int, got 18446744073709551615, outside the 32-bit range"},
        {"an int beyond 32 bits", withField("Vida", "2147483648"), "got 2147483648, outside the 32-bit range"},
        {"a real beyond a float", withField("Rango", "1e39"), "Hardy field 'Rango': expected real, got 1e+39, beyond a real's range"},
        {"a real in a list beyond a float", withField("tiempos", "[1, -1e39]"), "Hardy field 'tiempos': element 1: expected real"},
        {"a colour with a letter that is no hex digit", withField("Color", R"("#12345z")"), "Hardy field 'Color': expected"},
        {"a colour with a sign", withField("Color", R"("#+12345")"), "Hardy field 'Color': expected"},
        {"a colour with spaces", withField("Color", R"("# 12345")"), "Hardy field 'Color': expected"},
        {"a colour above one", withField("Color", "[1, 2, 0]"), "Hardy field 'Color': expected"},
        {"a position beyond a float", scene(R"({"name": "A", "position": [0, 1e39, 0]})"),
         "object 'A': 'position' must be [x, y, z] of finite numbers"},
        {"a 2 MB value in a message", withField("Vida", twoMegabytes), "Hardy field 'Vida': expected int, got \"xxxx"},
        {"a 2 MB key in a message", scene("{\"name\": \"A\", " + twoMegabytes + ": 1}"), "object 'A': unknown key 'xxxx"},
        {"a field's value nested too deep", withField("tiempos", nestedArray(70)),
         "Hardy field 'tiempos': nested deeper than 64 levels"},
        {"objects nested too deep", scene(nestedChildren(260)), "objects nest deeper than 256 levels"},
        {"objects nested 100,000 deep", scene(nestedChildren(100000)), "scenes/Test.json: nested deeper than"},
        {"a value nested 100,000 deep", withField("tiempos", nestedArray(100000)), "scenes/Test.json: nested deeper than"},
    };
    for (const Row& r : rows) {
        // Drops what earlier rows loaded, so each row meets its template afresh.
        rt.assets.clearCache();
        std::string error;
        EXPECT_FALSE(load(folder.write("scenes/Test.json", r.text), error)) << r.what;
        EXPECT_NE(error.find(r.says), std::string::npos) << r.what << ": got " << error.substr(0, 300);
        expectOneShortLine(error, r.what);
    }
}

TEST_F(MalformedFiles, LongObjectPathsKeepTheirEnd) {
    std::string text = R"({"name": "Arriba", "children": [)";
    // The full path would be 6 + 60 x 5 + 5 = 311 characters, over the 300 allowed by itself, so
    // it has to be cut. The expected text keeps the end, because that is where the faulty object
    // is.
    for (int i = 0; i < 60; ++i) text += R"({"name": "Rama", "children": [)";
    text += R"({"name": "Hoja", "colour": 1})";
    // One closer for each of the 60 branches and one for Arriba; the leaf has already closed its
    // own brace.
    for (int i = 0; i < 61; ++i) text += "]}";
    std::string error;
    EXPECT_FALSE(load(folder.write("scenes/Test.json", scene(text)), error));
    EXPECT_NE(error.find("object '…"), std::string::npos) << error;
    EXPECT_NE(error.find("/Rama/Hoja': unknown key 'colour'"), std::string::npos) << error;
    expectOneShortLine(error, "long path");
}

TEST_F(MalformedFiles, AFileOverTheSizeLimitIsNotEvenParsed) {
    std::string error;
    // Trailing spaces are legal JSON, so this file would parse; its size is the only ground for
    // refusing it.
    EXPECT_FALSE(load(folder.write("scenes/Test.json", scene("") + std::string(limits::kFileBytes, ' ')), error));
    EXPECT_EQ(error, "scenes/Test.json: larger than 8 MB");
}

TEST_F(MalformedFiles, TooManyObjectsIsRefused) {
    std::string objects;
    // The <= makes one object more than the limit, 65537. At three bytes or fewer each they take
    // under 200 KB, far from the file size limit.
    for (std::size_t i = 0; i <= limits::kObjects; ++i) objects += (i ? ",{}" : "{}");
    std::string error;
    EXPECT_FALSE(load(folder.write("scenes/Test.json", scene(objects)), error));
    EXPECT_NE(error.find("more than 65536 objects"), std::string::npos) << error;
}

TEST_F(MalformedFiles, JustInsideTheLimitsStillLoads) {
    std::string error;
    Scene s(rt, "Test");
    // One less than the limit, because nestedChildren adds the innermost object: 255 + 1 = 256
    // levels, with one object on each.
    ASSERT_TRUE(loadSceneFile(s, folder.write("scenes/Test.json", scene(nestedChildren(limits::kObjectLevels - 1))), error)) << error;
    EXPECT_EQ(s.objects().size(), static_cast<std::size_t>(limits::kObjectLevels));
    Scene t(rt, "Test");
    // The lowest 32-bit value, the counterpart of the 2147483648 refused above.
    EXPECT_TRUE(loadSceneFile(t, folder.write("scenes/Test.json", withField("Vida", "-2147483648")), error)) << error;
    EXPECT_EQ(t.find("A")->getComponent<Hardy>()->Vida, -2147483648);
    Scene u(rt, "Test");
    // Mixed upper and lower case digits are accepted. A0 is 10 x 16 + 0 = 160, so red comes out as
    // 160 / 255, about 0.63.
    EXPECT_TRUE(loadSceneFile(u, folder.write("scenes/Test.json", withField("Color", R"("#A0b1C2")")), error)) << error;
    EXPECT_FLOAT_EQ(u.find("A")->getComponent<Hardy>()->Color.r, 160.0f / 255);
}

TEST_F(MalformedFiles, ASceneFileThatIsAFolderOrMissing) {
    // The folder exists under the very name asked for, so the two messages tell a wrong kind of
    // entry from an absent one.
    std::filesystem::create_directories(folder / "scenes/Carpeta.json");
    std::string error;
    EXPECT_FALSE(load(folder / "scenes/Carpeta.json", error));
    EXPECT_EQ(error, "scenes/Carpeta.json: is a folder, not a file");
    EXPECT_FALSE(load(folder / "scenes/Nada.json", error));
    EXPECT_EQ(error, "scenes/Nada.json: cannot be read");
}

TEST_F(MalformedFiles, SceneNamesThatLeaveTheScenesFolderAreRefused) {
    // A loadable scene one level above the scenes folder, so ../secret points at something real
    // and must be refused for its name.
    folder.write("secret.json", scene(""));
    LogCapture log;
    for (const char* name : {"../secret", "", "a/b", ".hidden"}) {
        Scene s(rt, name);
        EXPECT_FALSE(populateSceneByName(s)) << name;
    }
    // One line for each of the four names, the empty one included.
    EXPECT_EQ(log.count("is no scene name"), 4);
}

TEST_F(MalformedFiles, AnUncheckedTemplateClonedAtRunTimeIsLoggedAndTheGameGoesOn) {
    // Built by hand and not loaded from a file, so the bad Vida value first comes to light while
    // cloning. The path is there to be quoted in the log line.
    Template broken;
    broken.path = "templates/Roto.json";
    broken.root = nlohmann::json::parse(R"({"name": "Roto", "children": [{"name": "Brazo"}],
                                           "components": [{"type": "Hardy", "Vida": "mucha"}]})");
    LogCapture log;
    // instantiate returns a reference even when building fails, so the caller gets an object that
    // can be read but is already marked destroyed.
    GameObject& clone = instantiate(rt.scene(), broken, {1, 0, 0}, Quat{1, 0, 0, 0});
    EXPECT_TRUE(log.contains("templates/Roto.json: object 'Roto': Hardy field 'Vida': expected int, got \"mucha\"")) << log.lines().size();
    EXPECT_EQ(clone.name, "Roto(Clone)");
    EXPECT_TRUE(clone.destroyed());
    // The frames let the scene drop the destroyed object and its child.
    rt.run(2);
    EXPECT_EQ(rt.scene().find("Roto"), nullptr);
    EXPECT_EQ(rt.scene().find("Brazo"), nullptr) << "what was half built is gone";
    // The clone goes by Roto(Clone), so it is this check, more than the lookup of Roto, that shows
    // it has gone as well.
    EXPECT_TRUE(rt.scene().objects().empty());
}

TEST(MalformedControllers, ANumberNoDoubleHoldsAndDeepNestingGiveOneLine) {
    struct Row {
        std::string text;
        const char* says;
    };
    // Each row gets one stage further than a simpler fault would: 1e309 fails in the parser, 1e39
    // parses but is no usable length, 100,000 arrays exceed the depth limit, and 10 arrays pass it
    // only to fail as a list of names. The last has a state name of 1,048,576 letters, which the
    // message must cut short.
    const Row rows[] = {
        {R"({"default": "A", "states": [{"name": "A", "length": 1e309}]})", "T.json: not valid JSON (number overflow"},
        {R"({"default": "A", "states": [{"name": "A", "length": 1e39}]})", "greater than 0, not 1e+39"},
        {R"({"default": "A", "states": [{"name": "A", "length": 1}], "triggers": [)" + nestedArray(100000) + "]}",
         "T.json: nested deeper than"},
        {R"({"default": "A", "states": [{"name": "A", "length": 1}], "triggers": [)" + nestedArray(10) + "]}",
         "T.json: \"triggers\" must be a list of names, and holds an array of 1 value"},
        {R"({"default": ")" + std::string(1 << 20, 'B') + R"(", "states": [{"name": "A", "length": 1}]})",
         "T.json: \"default\" names no state: \"BBBB"},
    };
    for (const Row& r : rows) {
        std::string error;
        EXPECT_FALSE(AnimatorController::parse(r.text, "T.json", error));
        EXPECT_NE(error.find(r.says), std::string::npos) << error.substr(0, 300);
        expectOneShortLine(error, r.says);
    }
    // parse is handed its text, so a path that is a folder can be tried only through load.
    testing_support::TempFolder folder;
    std::filesystem::create_directories(folder / "Carpeta.json");
    std::string error;
    EXPECT_FALSE(AnimatorController::load(folder / "Carpeta.json", error));
    EXPECT_NE(error.find("Carpeta.json: is a folder, not a file"), std::string::npos) << error;
}
