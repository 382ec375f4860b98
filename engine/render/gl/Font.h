// engine/render/gl/Font.h — DejaVu Sans from assets/fonts, rasterised by stb_truetype into a
// glyph atlas per pixel size, so text is crisp at whatever scale the canvas is shown.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlApi.h"

#include <stb/stb_truetype.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GlyphQuad {
    Vec2 p0, p1;  ///< pixels from the pen, y down
    Vec2 uv0, uv1;
};

class Font {
public:
    Font() = default;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool load(const std::filesystem::path& file, std::string& error);
    bool loaded() const { return loaded_; }

    /// The atlas for text `pixels` tall; made on first use.
    struct Atlas {
        GLuint texture = 0;
        float pixels = 0;
        float ascent = 0, descent = 0;  ///< pixels; descent is negative
        std::vector<stbtt_packedchar> latin, symbols;
    };
    const Atlas& atlas(float pixels);

    /// Width of `text` in pixels at `pixels` size.
    float measure(std::string_view text, float pixels);
    /// Appends a quad per glyph; the pen starts at x = 0 on the baseline.
    void layout(std::string_view text, float pixels, std::vector<GlyphQuad>& out);

    static std::vector<char32_t> decodeUtf8(std::string_view text);

private:
    bool glyph(const Atlas& a, char32_t c, float& x, GlyphQuad& q) const;

    std::vector<unsigned char> bytes_;
    stbtt_fontinfo info_{};
    std::map<int, std::unique_ptr<Atlas>> atlases_;
    bool loaded_ = false;
};

} // namespace engine
