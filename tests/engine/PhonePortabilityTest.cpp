// The game builds for phones too: outside the SDL application (engine/app) and the input
// backends that read keys and pads, no source calls what only a desktop has — window titles,
// keyboard-only state, the mouse cursor, or desktop OpenGL that GLES 3 lacks. The GL header and
// the shaders' version line are each chosen in one place, by the platform and the context.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Banned {
    const char* token;
    const char* why;
};

const Banned kDesktopOnly[] = {
    {"SDL_SetWindowTitle", "phones have no window titles"},
    {"SDL_GetKeyboardState", "keyboard-only path: phones play by touch"},
    {"SDL_GetModState", "keyboard-only path"},
    {"SDL_SCANCODE_", "keyboard-only path"},
    {"SDLK_", "keyboard-only path"},
    {"SDL_StartTextInput", "pops a phone's keyboard up"},
    {"SDL_ShowCursor", "no cursor on a phone"},
    {"SDL_WarpMouse", "no cursor on a phone"},
    {"SDL_CaptureMouse", "no cursor on a phone"},
    {"SDL_GL_CONTEXT_PROFILE_CORE", "the context is chosen in engine/app"},
    {"#include <GL/gl.h>", "desktop GL header: engine/render/gl/GlApi.h chooses it"},
    {"glPolygonMode", "not in GLES 3"},
    {"glBegin", "not in GLES 3"},
    {"GL_QUADS", "not in GLES 3"},
    {"glClearDepth(", "GLES 3 has glClearDepthf"},
    {"glDrawBuffer(", "GLES 3 has only glDrawBuffers"},
    {"GL_TEXTURE_1D", "not in GLES 3"},
    {"GL_CLAMP_TO_BORDER", "not in GLES 3"},
    {"GL_DOUBLE", "not in GLES 3"},
    {"glLineWidth", "wide lines are not in GLES 3"},
    {"gl_FragColor", "GLSL 1.x, in neither GLSL 3.30 nor ES 3.00"},
    {"texture2D(", "GLSL 1.x"},
    {"#version", "the version line is written by the shader builder for the context"},
};

// Where desktop things are allowed: the application layer, the keyboard and pad backends,
// the one GL header and the shader builder.
const char* kAllowed[] = {
    "engine/app/",
    "engine/input/KeyboardControls.",
    "engine/input/GamepadControls.",
    "engine/render/gl/GlApi.h",
    "engine/render/gl/Shader.cpp",
};

bool allowed(const std::string& relative) {
    for (const char* a : kAllowed)
        if (relative.rfind(a, 0) == 0) return true;
    return false;
}

}  // namespace

TEST(PhonePortability, NoDesktopOnlyCallOutsideTheAppAndTheInputBackends) {
    const fs::path root = fs::path(CALLEJON_SOURCE_ASSETS).parent_path();
    std::vector<std::string> found;
    int files = 0;
    for (const char* area : {"engine", "game", "app"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / area)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string relative = fs::relative(entry.path(), root).generic_string();
            ++files;
            if (allowed(relative)) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                for (const Banned& b : kDesktopOnly)
                    if (line.find(b.token) != std::string::npos)
                        found.push_back(relative + ":" + std::to_string(n) + ": " + b.token + " (" + b.why + ")");
        }
    }
    EXPECT_GT(files, 100) << "the sources were found under " << root;
    std::ostringstream all;
    for (const auto& f : found) all << "\n  " << f;
    EXPECT_TRUE(found.empty()) << "desktop-only calls outside engine/app and the input backends:" << all.str();
}

TEST(PhonePortability, TheAllowedPlacesStillExist) {
    const fs::path root = fs::path(CALLEJON_SOURCE_ASSETS).parent_path();
    for (const char* a : {"engine/app", "engine/render/gl/GlApi.h", "engine/render/gl/Shader.cpp"})
        EXPECT_TRUE(fs::exists(root / a)) << a << " moved: update this test's list";
}
