// Where each saved file lives, and the shop-entry names that are refused.
#include "game/progress/SavedFileNames.h"

#include "ProgressTestSupport.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace game;
using engine::LogCapture;
namespace fs = std::filesystem;

namespace {
class SaveFileNames : public ::testing::Test {
protected:
    // A member, so gtest's new fixture object for each test brings its own folder.
    progress_test::TempFolder folder;
};
}  // namespace

TEST_F(SaveFileNames, EachFileSitsInTheDataFolder) {
    const std::string base = folder.path().string();
    EXPECT_EQ(saveGameFile(folder.path()).string(), base + "/DataAdministrador.Data");
    EXPECT_EQ(controlLayoutFile(folder.path()).string(), base + "/AjustesControles.Data");
    // The result is an optional that is empty for a refused name, so the arrow is valid only
    // because these names are accepted.
    EXPECT_EQ(purchaseFile(folder.path(), "Tienda_Chino")->string(), base + "/Tienda_Chino.Data");
    EXPECT_EQ(purchaseFile(folder.path(), "Pelea dor 2 (1)")->string(), base + "/Pelea dor 2 (1).Data");
    EXPECT_EQ(purchaseFile(folder.path(), ".oculto")->string(), base + "/.oculto.Data");
    // Dots cannot leave the folder once ".Data" follows them: the object's name is the file's.
    EXPECT_EQ(purchaseFile(folder.path(), "Rulo..Jr")->string(), base + "/Rulo..Jr.Data");
    // Two dots alone would name the parent folder, but with the suffix added they become the plain
    // file name "...Data".
    EXPECT_EQ(purchaseFile(folder.path(), "..")->string(), base + "/...Data");
    EXPECT_EQ(purchaseFile(folder.path(), "")->string(), base + "/.Data");
}

TEST_F(SaveFileNames, NamesThatCouldLeaveTheFolderAreRefused) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded zero byte in the string. As a plain C string "Tienda\0x"
    // would end after "Tienda", an acceptable name, and the case would test nothing.
    for (const std::string& name : {"/etc/passwd"s, "../Tienda"s, "a/b"s, "a\\b"s, "Tienda\0x"s, "Tienda\0/x"s}) {
        SCOPED_TRACE(name);
        // Made anew for each name, so the count below is one line per refusal rather than a
        // running total.
        LogCapture log;
        EXPECT_FALSE(purchaseFile(folder.path(), name));
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_TRUE(log.contains("refused purchase file name"));
    }
}
