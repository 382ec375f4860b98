// Values in error lines are cut short and escaped: one bad value can neither flood a line,
// break it in two, nor send the terminal control codes.
#include "engine/core/Excerpt.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Excerpt, CutsOnWholeCharactersAndEscapesControls) {
    struct Row {
        std::string text;
        // Counted in bytes of the text, with the ellipsis on top: 50 letters at a limit of 10 give
        // ten letters and then "…".
        std::size_t max;
        std::string shown;
    };
    // Newline, tab and carriage return get their short escapes, other control bytes two hex
    // digits. The row with a NUL gives its length of 5, because a string made from the bare
    // literal would end at the NUL.
    const Row rows[] = {
        {"Calle", 40, "Calle"},
        {std::string(50, 'x'), 10, std::string(10, 'x') + "…"},
        {"añoñoño", 2, "a…"},  // "ñ" is two bytes: never cut in half
        {"a\nb", 40, "a\\nb"},
        {"\x1b[2J\a", 40, "\\x1b[2J\\x07"},
        {"tab\there\r", 40, "tab\\there\\r"},
        {std::string("nul\0x", 5), 40, "nul\\x00x"},
        {"\x7f", 40, "\\x7f"},
    };
    for (const Row& r : rows) EXPECT_EQ(excerpt(r.text, r.max), r.shown) << r.text;
    // The ellipsis takes more than one byte in UTF-8, so its size is added rather than 1.
    EXPECT_EQ(printable(std::string(5000, 'y')).size(), kLongestPrintedLine + std::string("…").size());
}

TEST(Excerpt, SceneErrorsStayOneShortEscapedLine) {
    testing_support::TempFolder folder;
    Runtime rt;
    rt.assets.setRoot(folder.path());
    registerTemplateAssets(rt.assets);
    struct Row {
        const char* what;
        std::string scene;
    };
    // The control codes stand in the file as JSON escapes. The file therefore parses, and the raw
    // codes appear only in the parsed name and path that the error quotes. Neither template
    // exists, so both rows end in "cannot be read".
    const Row rows[] = {
        {"a 100,000-character template path", R"({"objects": [{"name": "A", "template": "templates/)" + std::string(100000, 'x') + R"(.json"}]})"},
        {"control codes in a name and a path", "{\"objects\": [{\"name\": \"A\\u001b[31m\\u0007\", \"template\": \"t/\\n\\u001b[2J.json\"}]}"},
    };
    for (const Row& r : rows) {
        const auto file = folder.write("scenes/Prueba.json", r.scene);
        Scene scene(rt, "Prueba");
        std::string error;
        EXPECT_FALSE(loadSceneFile(scene, file, error)) << r.what;
        EXPECT_LT(error.size(), 300u) << r.what;
        // Without the cast, the bytes of "…" would be negative where char is signed and would
        // count as control codes.
        for (const char c : error) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << r.what << ": " << error;
        EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
    }
}
