// The floors of the house hold: the engine includes nothing of the game, its core sees only the
// standard library and glm, Bullet stays inside physics and GL inside the GL renderer, and the
// game reaches the platform only through the engine. Every area exports the source root as its
// include folder, so a wrong include would still compile; this test is what refuses it.
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Regla {
    const char* carpeta;    ///< the files it holds for, by path from the source root
    const char* salvo;      ///< a folder inside it where the include is allowed; empty: none
    const char* prohibido;  ///< what the included path may not start with (a regular expression)
    const char* porque;
};

constexpr const char* kSdl = "SDL2?/|SDL[_.]";
constexpr const char* kGl = "GL/|GLES[0-9]*/|EGL/|KHR/";
constexpr const char* kBullet = "bt[A-Z]|Bullet[A-Za-z]*/|LinearMath/";

const Regla kReglas[] = {
    {"engine", "", "game/", "the engine knows nothing of the game"},
    {"engine/core", "", kSdl, "the core sees only the standard library and glm"},
    {"engine/core", "", kGl, "the core sees only the standard library and glm"},
    {"engine/core", "", kBullet, "the core sees only the standard library and glm"},
    {"engine", "engine/physics", kBullet, "only physics sees Bullet"},
    {"engine", "engine/render/gl", kGl, "only the GL renderer sees GL"},
    {"game", "", kSdl, "the game reaches the platform through the engine"},
    {"game", "", kGl, "the game reaches the platform through the engine"},
    {"game", "", kBullet, "the game reaches the platform through the engine"},
};

bool dentro(const std::string& relativo, const std::string& carpeta) {
    return !carpeta.empty() && relativo.rfind(carpeta + "/", 0) == 0;
}

/// Every include under `root` that breaks a rule, as "file:line: <path> (why)".
std::vector<std::string> saltos(const fs::path& root, int& archivos) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> found;
    archivos = 0;
    for (const char* area : {"engine", "game"}) {
        if (!fs::is_directory(root / area)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / area)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp" && ext != ".inl")) continue;
            const std::string relativo = fs::relative(entry.path(), root).generic_string();
            ++archivos;
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            for (int n = 1; std::getline(in, line); ++n) {
                if (!std::regex_search(line, m, include)) continue;
                const std::string incluido = m[1];
                for (const Regla& r : kReglas)
                    if (dentro(relativo, r.carpeta) && !dentro(relativo, r.salvo) &&
                        std::regex_search(incluido, std::regex(std::string("^(") + r.prohibido + ")")))
                        found.push_back(relativo + ":" + std::to_string(n) + ": " + incluido + " (" + r.porque + ")");
            }
        }
    }
    return found;
}

std::string lista(const std::vector<std::string>& v) {
    std::ostringstream all;
    for (const auto& f : v) all << "\n  " << f;
    return all.str();
}

}  // namespace

TEST(Layering, NoIncludeCrossesAFloor) {
    const fs::path root = fs::path(CALLEJON_SOURCE_ASSETS).parent_path();
    int archivos = 0;
    const std::vector<std::string> found = saltos(root, archivos);
    EXPECT_GT(archivos, 200) << "the sources were found under " << root;
    EXPECT_TRUE(found.empty()) << "includes across the floors:" << lista(found);
}

// The scanner itself, on a small tree: each kind of wrong include is caught, and the allowed
// places, other folders and lines that merely mention an include are not.
TEST(Layering, TheScannerCatchesEachKindOfWrongInclude) {
    testing_support::TempFolder tree;
    tree.write("engine/core/Malo.h", "#include \"game/contract/Names.h\"\n#include <SDL2/SDL.h>\n"
                                     "  #  include <GL/gl.h>\n#include <btBulletDynamicsCommon.h>\n"
                                     "#include <glm/vec3.hpp>\n// #include \"game/x.h\" is only a comment\n");
    tree.write("engine/ui/Malo.cpp", "#include <LinearMath/btVector3.h>\n#include <GLES3/gl3.h>\n#include <SDL2/SDL.h>\n");
    tree.write("engine/physics/bullet/Bien.cpp", "#include <btBulletDynamicsCommon.h>\n");
    tree.write("engine/render/gl/Bien.cpp", "#include <GL/gl.h>\n");
    tree.write("game/player/Malo.cpp", "#include \"engine/core/Log.h\"\n#include <SDL2/SDL_mixer.h>\n");
    tree.write("tests/Ajeno.cpp", "#include \"game/x.h\"\n#include <SDL2/SDL.h>\n");
    int archivos = 0;
    const std::vector<std::string> found = saltos(tree.path(), archivos);
    std::vector<std::string> esperados = {
        "engine/core/Malo.h:1: game/contract/Names.h (the engine knows nothing of the game)",
        "engine/core/Malo.h:2: SDL2/SDL.h (the core sees only the standard library and glm)",
        "engine/core/Malo.h:3: GL/gl.h (the core sees only the standard library and glm)",
        "engine/core/Malo.h:3: GL/gl.h (only the GL renderer sees GL)",
        "engine/core/Malo.h:4: btBulletDynamicsCommon.h (the core sees only the standard library and glm)",
        "engine/core/Malo.h:4: btBulletDynamicsCommon.h (only physics sees Bullet)",
        "engine/ui/Malo.cpp:1: LinearMath/btVector3.h (only physics sees Bullet)",
        "engine/ui/Malo.cpp:2: GLES3/gl3.h (only the GL renderer sees GL)",
        "game/player/Malo.cpp:2: SDL2/SDL_mixer.h (the game reaches the platform through the engine)",
    };
    std::vector<std::string> ordenados = found;
    std::sort(ordenados.begin(), ordenados.end());
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(ordenados, esperados) << lista(found);
    EXPECT_EQ(archivos, 5);
}
