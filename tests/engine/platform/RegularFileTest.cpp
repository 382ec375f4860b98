// Only regular files are read: a FIFO or a device in place of any file the game reads is
// refused at once with one short line (a FIFO with no writer would block forever, /dev/zero
// would fill the memory), and a file over its kind's limit is never read whole.
#include "engine/platform/RegularFile.h"

#include "engine/anim/AnimatorController.h"
#include "engine/app/StartSettings.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputRecording.h"
#include "engine/render/Quality.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Makes the parent folders too, so a name such as "scenes/Calle.json" works. mkfifo fails on a
// name that already exists, so each name can be used once per folder.
fs::path fifo(const testing_support::TempFolder& folder, const std::string& name) {
    const fs::path path = folder / name;
    fs::create_directories(path.parent_path());
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
    return path;
}

}  // namespace

TEST(RegularFile, WhatStandsAtThePathDecides) {
    testing_support::TempFolder folder;
    folder.write("plain.json", "{}");
    folder.write("big.bin", std::string(5000, 'x'));
    fs::create_directory(folder / "carpeta");
    fifo(folder, "tuberia");
    struct Row {
        fs::path path;
        FileRefusal refusal;
        const char* why;
    };
    // A path that goes on below a regular file counts as missing, just like a name that is not
    // there. /dev/null would read as empty and do no harm, yet it is refused as well: the kind of
    // file decides, not what it would yield.
    const Row rows[] = {
        {folder / "plain.json", FileRefusal::None, ""},
        {folder / "nothing", FileRefusal::Missing, "there is no such file"},
        {folder / "plain.json/below", FileRefusal::Missing, "there is no such file"},
        {folder / "carpeta", FileRefusal::Folder, "is a folder, not a file"},
        {folder / "tuberia", FileRefusal::NotRegular, "is a FIFO, not a regular file"},
        {"/dev/zero", FileRefusal::NotRegular, "is a character device, not a regular file"},
        {"/dev/null", FileRefusal::NotRegular, "is a character device, not a regular file"},
        {folder / "big.bin", FileRefusal::TooLarge, "is larger than its kind allows"},
    };
    for (const Row& r : rows) {
        // Filled beforehand so that the check on bytes shows a refusal empties the buffer instead
        // of leaving the caller with old content.
        std::string bytes = "old";
        std::string why;
        // With a limit of 4096 bytes, the 2 bytes of plain.json pass and the 5000 of big.bin do
        // not.
        EXPECT_EQ(readRegularFile(r.path, 4096, bytes, why), r.refusal) << r.path;
        EXPECT_EQ(why, r.why) << r.path;
        EXPECT_EQ(bytes, r.refusal == FileRefusal::None ? "{}" : "") << r.path;
    }
}

// Every loader that reads a file, each handed a FIFO with no writer: each returns at once.
TEST(RegularFile, AFifoInPlaceOfAnyFileTheGameReadsIsOneLine) {
    testing_support::TempFolder folder;
    Runtime rt;
    // The template row loads by a path relative to this root, so the root must be the folder in
    // which its FIFO is made.
    rt.assets.setRoot(folder.path());
    registerTemplateAssets(rt.assets);
    struct Row {
        const char* what;
        std::function<bool(std::string&)> load;
    };
    // Each FIFO is made when its row's function runs, not when the table is built. The functions
    // capture the folder and the runtime by reference, so both must outlive the loop below.
    const Row rows[] = {
        {"scene", [&](std::string& e) { Scene s(rt, "Calle"); return loadSceneFile(s, fifo(folder, "scenes/Calle.json"), e); }},
        {"template", [&](std::string& e) { fifo(folder, "templates/Tubo.json"); return rt.assets.load<Template>("template", "templates/Tubo.json", e) != nullptr; }},
        {"animator", [&](std::string& e) { return AnimatorController::load(fifo(folder, "animators/Jugador.json"), e) != nullptr; }},
        {"quality", [&](std::string& e) { return QualityTable().read(fifo(folder, "quality.json"), e); }},
        {"settings", [&](std::string& e) { std::string scene; return readStartScene(fifo(folder, "settings.json"), scene, e); }},
        {"recording", [&](std::string& e) { return InputRecording::load(fifo(folder, "a.rec").string(), e).has_value(); }},
        {"recording on a device", [&](std::string& e) { return InputRecording::load("/dev/zero", e).has_value(); }},
    };
    // A loader that opened its FIFO and waited for a writer would hang the test here instead of
    // failing an expectation.
    for (const Row& r : rows) {
        std::string error;
        EXPECT_FALSE(r.load(error)) << r.what;
        EXPECT_EQ(error.find('\n'), std::string::npos) << r.what << ": " << error;
        EXPECT_TRUE(error.find("FIFO") != std::string::npos || error.find("device") != std::string::npos) << r.what << ": " << error;
    }
}

TEST(RegularFile, ARecordingOverTheCapOrWithAnEndlessLineIsRefused) {
    testing_support::TempFolder folder;
    {
        // The inner scope closes the file, and so flushes it, before it is loaded.
        std::ofstream big(folder / "grande.rec", std::ios::binary);
        // Seeking to 67108865 and writing one byte gives a size of 67108866, two bytes over 64 MB,
        // without writing out what lies before.
        big.seekp((64 << 20) + 1);
        big.put('\n');
    }
    std::string error;
    EXPECT_FALSE(InputRecording::load((folder / "grande.rec").string(), error));
    EXPECT_NE(error.find("is larger than 64 MB"), std::string::npos) << error;

    // The third line is 6 + 1048576 bytes long, far over the 65536 allowed, while the whole file
    // stays near 1 MB. The limit on a line is thus what refuses it, not the cap on the file.
    const fs::path endless = folder.write("linea.rec", "callejon-input 1\nseed 1\nscene " + std::string(1 << 20, 'x') + "\n");
    EXPECT_FALSE(InputRecording::load(endless.string(), error));
    EXPECT_NE(error.find("line 3: longer than 65536 bytes"), std::string::npos) << error;
    // Keeps the message short: it must not quote the endless line back.
    EXPECT_LT(error.size(), 300u);
}
