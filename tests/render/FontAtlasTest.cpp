// Every glyph the UI can ask for lands in its atlas at every size, up to text far larger than
// a 3840×2160 screen with the layout editor's size slider pushed right: each glyph the font
// draws has its own place in the sheet, and that place holds ink once the sheet is on the GPU.
// Runs in a real OpenGL context (SDL's off-screen driver, or any display there is).
#include "engine/render/gl/Font.h"

#include "support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

class FontAtlas : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        window = SDL_CreateWindow("atlas", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
    }
    static void TearDownTestSuite() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
    void SetUp() override {
        std::string why;
        ASSERT_TRUE(font.load(CALLEJON_SOURCE_ASSETS "/fonts/DejaVuSans.ttf", why)) << why;
    }
    /// The atlas's texels as the GPU holds them.
    static std::vector<unsigned char> readBack(const Font::Atlas& a) {
        GLuint fbo = 0;
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, a.texture, 0);
        std::vector<unsigned char> texels(static_cast<std::size_t>(a.side) * a.side);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, a.side, a.side, GL_RED, GL_UNSIGNED_BYTE, texels.data());
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &fbo);
        return texels;
    }
    static bool inked(const std::vector<unsigned char>& texels, int side, const stbtt_packedchar& p) {
        for (int y = p.y0; y < p.y1; ++y)
            for (int x = p.x0; x < p.x1; ++x)
                if (texels[static_cast<std::size_t>(y) * side + x] > 0) return true;
        return false;
    }
    static inline SDL_Window* window = nullptr;
    static inline SDL_GLContext context = nullptr;
    Font font;
};

struct Size {
    const char* what;
    float pixels;
};
const Size kSizes[] = {
    {"the smallest caption", 6},
    {"a label on a 320x480 phone", 11},
    {"last oversampled size", 39},
    {"first plain size", 40},
    {"a button caption on a big screen", 58},
    {"the icons on a 2560x1440 screen", 96},
    {"the largest rastered size", Font::kLargestRaster},
    {"the menu title at 3840x2160", 420},
    {"a button scaled up by the layout editor at 3840x2160", 900},
};

}  // namespace

TEST_F(FontAtlas, EveryGlyphLandsAtEverySize) {
    const std::vector<char32_t> glyphs = Font::glyphsCovered();
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.what);
        const Font::Atlas& a = font.atlas(s.pixels);
        ASSERT_TRUE(a.complete);
        ASSERT_NE(a.texture, 0u);
        const std::vector<unsigned char> texels = readBack(a);
        int shaped = 0;
        for (char32_t c : glyphs) {
            if (!font.hasShape(c)) continue;
            ++shaped;
            const stbtt_packedchar* p = Font::packed(a, c);
            ASSERT_NE(p, nullptr);
            SCOPED_TRACE("U+" + std::to_string(static_cast<unsigned>(c)));
            EXPECT_LT(p->x0, p->x1);
            EXPECT_LT(p->y0, p->y1);
            EXPECT_LE(p->x1, a.side);
            EXPECT_LE(p->y1, a.side);
            EXPECT_TRUE(inked(texels, a.side, *p)) << "its place in the sheet is blank";
        }
        EXPECT_GT(shaped, 300) << "the font draws Latin-1 and most symbols";
    }
}

TEST_F(FontAtlas, TheIconsDrawAtTheSizeAskedWhateverTheSheet) {
    for (const char* icon : {"»", "★", "♥", "«"}) {
        SCOPED_TRACE(icon);
        const float small = font.measure(icon, 64), huge = font.measure(icon, 900);
        EXPECT_GT(small, 0);
        EXPECT_NEAR(huge / small, 900.0f / 64, 900.0f / 64 * 0.1f) << "big text is scaled, not clipped";
        std::vector<GlyphQuad> quads;
        font.layout(icon, 900, quads);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_GT(quads[0].uv1.x, quads[0].uv0.x) << "the quad shows part of the sheet";
        EXPECT_GT(quads[0].uv1.y, quads[0].uv0.y);
        EXPECT_GT(quads[0].p1.x - quads[0].p0.x, 10);
    }
}

// The font is read like every other asset: what is no regular file is refused at once with one
// short line (a FIFO with no writer would block the game before its first frame), and a file
// that is no font never reaches the rasteriser. No GL is needed to read a font.
TEST(FontFile, WhatIsNoReadableFontIsRefusedInOneLine) {
    testing_support::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "tuberia.ttf").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "carpeta.ttf");
    folder.write("vacia.ttf", "");
    folder.write("corta.ttf", std::string("\0\1\0\0", 4));
    folder.write("texto.ttf", "esto no es una fuente, solo texto suelto de prueba");
    {
        std::ifstream shipped(CALLEJON_SOURCE_ASSETS "/fonts/DejaVuSans.ttf", std::ios::binary);
        const std::string whole((std::istreambuf_iterator<char>(shipped)), std::istreambuf_iterator<char>());
        ASSERT_GT(whole.size(), 100000u);
        folder.write("cortada.ttf", whole.substr(0, whole.size() / 2));
    }
    struct Row {
        std::string path;
        const char* says;
    };
    const Row rows[] = {
        {(folder / "tuberia.ttf").string(), "cannot be read (is a FIFO, not a regular file)"},
        {(folder / "carpeta.ttf").string(), "cannot be read (is a folder, not a file)"},
        {"/dev/zero", "cannot be read (is a character device, not a regular file)"},
        {(folder / "falta.ttf").string(), "cannot be read (there is no such file)"},
        {(folder / "vacia.ttf").string(), "not a font that can be read"},
        {(folder / "corta.ttf").string(), "not a font that can be read"},
        {(folder / "texto.ttf").string(), "not a font that can be read"},
        {(folder / "cortada.ttf").string(), "not a font that can be read"},
    };
    for (const Row& r : rows) {
        Font font;
        std::string error;
        EXPECT_FALSE(font.load(r.path, error)) << r.path;
        EXPECT_FALSE(font.loaded()) << r.path;
        EXPECT_EQ(error, r.path + ": " + r.says);
    }
    Font shipped;
    std::string error;
    EXPECT_TRUE(shipped.load(CALLEJON_SOURCE_ASSETS "/fonts/DejaVuSans.ttf", error)) << error;
}
