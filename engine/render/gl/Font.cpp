/*
 * Turns UTF-8 text into textured quads. A requested pixel size is rounded to an atlas key, and the
 * first request for a key rasterises two character ranges into a texture that is kept until the
 * Font is destroyed. Measuring and layout share one path: pick the atlas, decode the text, then
 * let each glyph advance a common pen. load() has to succeed first, because rasterising reads the
 * font bytes it stored, and a GL context must be current whenever an atlas is made or destroyed.
 */
#include "engine/render/gl/Font.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

constexpr int kLatinFirst = 32, kLatinCount = 224;  // ASCII and Latin-1: ñ, á, ¿, ¡
constexpr int kSymbolFirst = 0x2600, kSymbolCount = 0x80;  // ♥ ★ and the like
constexpr int kAtlasSide = 1024;

} // namespace

Font::~Font() {
    for (auto& [size, a] : atlases_)
        if (a->texture) glDeleteTextures(1, &a->texture);
}

bool Font::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    // stb_truetype keeps a pointer into this buffer rather than a copy, so bytes_ must stay
    // untouched for as long as info_ is in use.
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves bytes_ empty and is reported here too, before stb looks
    // at any data.
    if (bytes_.empty() || !stbtt_InitFont(&info_, bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0))) {
        error = file.string() + ": not a font that can be read";
        return false;
    }
    loaded_ = true;
    return true;
}

const Font::Atlas& Font::atlas(float pixels) {
    // Nearby sizes share an atlas: 17.6 and 18.2 both give key 18, while 300 is held to 160.
    const int key = std::clamp(static_cast<int>(std::lround(pixels)), 6, 160);
    auto& slot = atlases_[key];
    if (slot) return *slot;
    slot = std::make_unique<Atlas>();
    Atlas& a = *slot;
    a.pixels = static_cast<float>(key);
    a.latin.resize(kLatinCount);
    a.symbols.resize(kSymbolCount);
    std::vector<unsigned char> bitmap(kAtlasSide * kAtlasSide);
    stbtt_pack_context pc;
    stbtt_PackBegin(&pc, bitmap.data(), kAtlasSide, kAtlasSide, 0, 1, nullptr);
    if (key < 40) stbtt_PackSetOversampling(&pc, 2, 1);  // small text: finer horizontal placement
    stbtt_pack_range ranges[2] = {};
    ranges[0] = {a.pixels, kLatinFirst, nullptr, kLatinCount, a.latin.data(), 0, 0};
    ranges[1] = {a.pixels, kSymbolFirst, nullptr, kSymbolCount, a.symbols.data(), 0, 0};
    stbtt_PackFontRanges(&pc, bytes_.data(), 0, ranges, 2);
    stbtt_PackEnd(&pc);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &asc, &desc, &gap);
    const float scale = stbtt_ScaleForPixelHeight(&info_, a.pixels);
    a.ascent = asc * scale;
    a.descent = desc * scale;

    glGenTextures(1, &a.texture);
    glBindTexture(GL_TEXTURE_2D, a.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSide, kAtlasSide, 0, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return a;
}

std::vector<char32_t> Font::decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
        // continuation byte matches no pattern and gives 0.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {  // a broken byte shows as '?'
            out.push_back('?');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For ñ (C3 B1), 0xC3 & 0x1F is 3, and 3 << 6
        // | 0x31 gives 0xF1.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

bool Font::glyph(const Atlas& a, char32_t c, float& x, GlyphQuad& q) const {
    const std::vector<stbtt_packedchar>* table = nullptr;
    int index = 0;
    // A code point outside both ranges falls back to '?', so index stays inside the chosen table.
    if (c >= kLatinFirst && c < kLatinFirst + kLatinCount) table = &a.latin, index = static_cast<int>(c) - kLatinFirst;
    else if (c >= kSymbolFirst && c < kSymbolFirst + kSymbolCount) table = &a.symbols, index = static_cast<int>(c) - kSymbolFirst;
    else table = &a.latin, index = '?' - kLatinFirst;
    stbtt_aligned_quad aq;
    float y = 0;
    // This moves x on by the glyph's advance, which is how callers chain glyphs; y stays 0, the
    // baseline.
    stbtt_GetPackedQuad(table->data(), kAtlasSide, kAtlasSide, index, &x, &y, &aq, 0);
    q = {{aq.x0, aq.y0}, {aq.x1, aq.y1}, {aq.s0, aq.t0}, {aq.s1, aq.t1}};
    return true;
}

float Font::measure(std::string_view text, float pixels) {
    const Atlas& a = atlas(pixels);
    float x = 0;
    GlyphQuad q;
    for (char32_t c : decodeUtf8(text)) glyph(a, c, x, q);
    // Scales from the atlas's size back to the requested one: text at 200 is measured in the 160
    // atlas, then multiplied by 1.25.
    return x * pixels / a.pixels;
}

void Font::layout(std::string_view text, float pixels, std::vector<GlyphQuad>& out) {
    const Atlas& a = atlas(pixels);
    float x = 0;
    GlyphQuad q;
    for (char32_t c : decodeUtf8(text)) {
        glyph(a, c, x, q);
        out.push_back(q);
    }
}

} // namespace engine
