// engine/render/gl/Font.h — DejaVu Sans from assets/fonts, rasterised by stb_truetype into a
// glyph atlas per pixel size, so text is crisp at whatever scale the canvas is shown. Each
// atlas grows until every glyph it covers has its place, so no size shows blank glyphs.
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

    /// The font every text is drawn in, in the assets folder.
    static constexpr const char* kShippedFile = "fonts/DejaVuSans.ttf";

    bool load(const std::filesystem::path& file, std::string& error);
    bool loaded() const { return loaded_; }

    /// Text above this many pixels is drawn from this size's atlas, scaled up.
    static constexpr int kLargestRaster = 128;

    /// The atlas for text `pixels` tall; made on first use.
    struct Atlas {
        GLuint texture = 0;
        int side = 0;                   ///< texels, square
        float pixels = 0;               ///< the size its glyphs were rastered at
        bool complete = false;          ///< every covered glyph was packed
        float ascent = 0, descent = 0;  ///< pixels; descent is negative
        std::vector<stbtt_packedchar> latin, symbols;
    };
    const Atlas& atlas(float pixels);

    /// Width of `text` in pixels at `pixels` size.
    float measure(std::string_view text, float pixels);
    /// Appends a quad per glyph; the pen starts at x = 0 on the baseline.
    void layout(std::string_view text, float pixels, std::vector<GlyphQuad>& out);

    static std::vector<char32_t> decodeUtf8(std::string_view text);

    /// Every code point the atlases hold (others draw as '?').
    static std::vector<char32_t> glyphsCovered();
    /// Where `c` sits in `a`; null for a code point no atlas covers.
    static const stbtt_packedchar* packed(const Atlas& a, char32_t c);
    /// The font draws something for `c` (not a space, not a missing glyph).
    bool hasShape(char32_t c) const;

private:
    bool pack(Atlas& a, float raster, int side, std::vector<unsigned char>& bitmap);
    static void upload(Atlas& a, const std::vector<unsigned char>& bitmap);
    bool glyph(const Atlas& a, char32_t c, float& x, GlyphQuad& q) const;

    std::vector<unsigned char> bytes_;
    stbtt_fontinfo info_{};
    std::map<int, std::unique_ptr<Atlas>> atlases_;
    bool loaded_ = false;
};

}  // namespace engine
