/*
 * Loads a TrueType file, packs its glyphs into square one-channel GL textures by size, and turns
 * UTF-8 text into positioned quads. load() must succeed before text is measured or laid out,
 * because packing reads the file's bytes, which are kept for the font's lifetime. measure() and
 * layout() share one path: find or build the atlas for the size, decode the text, then move a pen
 * glyph by glyph. Building an atlas and destroying the font both need a current GL context.
 */
#include "engine/render/gl/Font.h"

#include "engine/core/Excerpt.h"
#include "engine/core/Log.h"
#include "engine/platform/RegularFile.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr int kLatinFirst = 32, kLatinCount = 224;         // ASCII and Latin-1: ñ, á, ¿, ¡
constexpr int kSymbolFirst = 0x2600, kSymbolCount = 0x80;  // ♥ ★ and the like
constexpr int kFirstSide = 512;                            // most sizes fit here; bigger text doubles the side
constexpr int kLargestSide = 4096;                         // every GLES 3 device takes 2048; 4096 where the driver allows
constexpr std::size_t kLargestFontFile = 32u << 20;        // bytes; DejaVu Sans is under 1 MB

// Sizes above 48 px share an atlas per 8 px: text that big reads the same a few pixels off.
int sizeKey(float pixels) {
    // Sizes under 6 use 6. Above 48 the key is the nearest multiple of 8, up to the cap: 50 gives
    // 48, 53 gives 56 and 300 gives 128.
    const int px = std::max(6, static_cast<int>(std::lround(pixels)));
    return px <= 48 ? px : std::min((px + 4) / 8 * 8, Font::kLargestRaster);
}

int largestSide() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    // If the query leaves the 0 in place, the lower bound still yields 2048.
    return std::clamp(static_cast<int>(most), 2048, kLargestSide);
}

// Reads a number stored highest byte first, as font files do: bytes 1 and 2 give 258. There is no
// bounds check here, so the caller must know that all the bytes exist.
std::uint32_t bigEndian(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | b[at + i];
    return v;
}

// stb_truetype trusts the file: every table the directory names must lie inside it. A file
// cut short or damaged is refused here instead of being read past its end.
bool tablesInside(const std::vector<unsigned char>& b) {
    if (b.size() < 16 || stbtt_GetFontOffsetForIndex(b.data(), 0) != 0) return false;  // one font, not a collection
    const std::size_t tables = bigEndian(b, 4, 2);
    // The directory is a 12-byte header and 16 bytes per table, so 10 tables need 172 bytes.
    // Checking this first keeps the reads in the loop below inside the buffer.
    if (12 + tables * 16 > b.size()) return false;
    for (std::size_t t = 0; t < tables; ++t) {
        // Held in 64 bits so that the sum of two large 32-bit values can't wrap round and pass the
        // comparison.
        const std::uint64_t offset = bigEndian(b, 12 + t * 16 + 8, 4), length = bigEndian(b, 12 + t * 16 + 12, 4);
        if (offset + length > b.size()) return false;
    }
    return true;
}

}  // namespace

Font::~Font() {
    for (auto& [size, a] : atlases_)
        if (a->texture) glDeleteTextures(1, &a->texture);
}

bool Font::load(const std::filesystem::path& file, std::string& error) {
    std::string bytes;
    if (std::string why; readRegularFile(file, kLargestFontFile, bytes, why) != FileRefusal::None) {
        error = excerpt(file.string(), 200) + ": cannot be read (" + why + ")";
        return false;
    }
    bytes_.assign(bytes.begin(), bytes.end());
    // The table check has to run before stb parses the bytes. stbtt_InitFont keeps a pointer into
    // bytes_, so the buffer must not be moved or resized while info_ is in use.
    if (!tablesInside(bytes_) || !stbtt_InitFont(&info_, bytes_.data(), 0)) {
        error = excerpt(file.string(), 200) + ": not a font that can be read";
        return false;
    }
    loaded_ = true;
    return true;
}

const Font::Atlas& Font::atlas(float pixels) {
    const int key = sizeKey(pixels);
    auto& slot = atlases_[key];
    // A size already built returns here; a new key leaves an empty slot that is filled below.
    if (slot) return *slot;
    slot = std::make_unique<Atlas>();
    Atlas& a = *slot;
    std::vector<unsigned char> bitmap;
    const int most = largestSide();
    // Grow the sheet until every glyph has its place; if even the largest sheet is too small,
    // raster smaller and let the quads scale up (never a missing glyph).
    for (float raster = static_cast<float>(key);; raster = std::floor(raster * 0.85f)) {
        bool packed = false;
        // Tries 512, 1024 and so on up to the device's limit. pack() resets the glyph tables and
        // bitmap, so each try starts fresh. If none fits at 128 pixels, the next rounds raster at
        // 108 and then 91.
        for (int side = kFirstSide; side <= most && !packed; side *= 2) packed = pack(a, raster, side, bitmap);
        if (packed || raster <= 6) break;
    }
    if (!a.complete) debugLog("font: the glyphs of " + std::to_string(key) + " px text do not all fit; some show blank");
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&info_, &asc, &desc, &gap);
    // Uses the size actually rastered, which can be smaller than the key, so the metrics match the
    // glyphs in the sheet.
    const float scale = stbtt_ScaleForPixelHeight(&info_, a.pixels);
    a.ascent = asc * scale;
    a.descent = desc * scale;
    upload(a, bitmap);
    return a;
}

bool Font::pack(Atlas& a, float raster, int side, std::vector<unsigned char>& bitmap) {
    a.pixels = raster;
    a.side = side;
    a.latin.assign(kLatinCount, {});
    a.symbols.assign(kSymbolCount, {});
    bitmap.assign(static_cast<std::size_t>(side) * side, 0);
    stbtt_pack_context pc;
    // Stride 0 means rows without gaps; the 1 is a texel of padding that keeps linear filtering
    // from picking up a neighbouring glyph.
    if (!stbtt_PackBegin(&pc, bitmap.data(), side, side, 0, 1, nullptr)) return false;
    if (raster < 40) stbtt_PackSetOversampling(&pc, 2, 1);  // small text: finer horizontal placement
    stbtt_pack_range ranges[2] = {};
    ranges[0] = {raster, kLatinFirst, nullptr, kLatinCount, a.latin.data(), 0, 0};
    ranges[1] = {raster, kSymbolFirst, nullptr, kSymbolCount, a.symbols.data(), 0, 0};
    // The result is zero when some glyph found no room, which makes atlas() try a larger sheet or
    // a smaller raster.
    a.complete = stbtt_PackFontRanges(&pc, bytes_.data(), 0, ranges, 2) != 0;
    stbtt_PackEnd(&pc);
    return a.complete;
}

void Font::upload(Atlas& a, const std::vector<unsigned char>& bitmap) {
    glGenTextures(1, &a.texture);
    glBindTexture(GL_TEXTURE_2D, a.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // One byte of glyph coverage per texel, which a shader reads from the red channel.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, a.side, a.side, 0, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

const stbtt_packedchar* Font::packed(const Atlas& a, char32_t c) {
    // The tables are indexed by distance from the first code point, matching the ranges given in
    // pack(): 'A' (65) is latin[33] and U+2605 is symbols[5].
    if (c >= kLatinFirst && c < kLatinFirst + kLatinCount) return &a.latin[c - kLatinFirst];
    if (c >= kSymbolFirst && c < kSymbolFirst + kSymbolCount) return &a.symbols[c - kSymbolFirst];
    return nullptr;
}

std::vector<char32_t> Font::glyphsCovered() {
    std::vector<char32_t> out;
    for (int c = kLatinFirst; c < kLatinFirst + kLatinCount; ++c) out.push_back(static_cast<char32_t>(c));
    for (int c = kSymbolFirst; c < kSymbolFirst + kSymbolCount; ++c) out.push_back(static_cast<char32_t>(c));
    return out;
}

bool Font::hasShape(char32_t c) const {
    const int g = stbtt_FindGlyphIndex(&info_, static_cast<int>(c));
    return g != 0 && !stbtt_IsGlyphEmpty(&info_, g);
}

std::vector<char32_t> Font::decodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the length: 0 for one byte, 110 for two, 1110 for
        // three, 11110 for four. A byte starting with 10 only continues a sequence, so it gives 0
        // here.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2
                             : (c >> 4) == 14  ? 3
                             : (c >> 3) == 30  ? 4
                                               : 0;
        if (len == 0 || i + len > s.size()) {  // a broken byte shows as '?'
            out.push_back('?');
            // Skips just the one byte, so decoding picks up again at the next valid start.
            ++i;
            continue;
        }
        // The mask drops the length bits. For ñ, bytes C3 B1: C3 & 1F is 3, shifted left by 6 is
        // 192, and the low six bits of B1 add 49, giving 241.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

bool Font::glyph(const Atlas& a, char32_t c, float& x, GlyphQuad& q) const {
    const stbtt_packedchar* p = packed(a, c);
    // '?' lies in the Latin range, so p is not null after this.
    if (!p) p = packed(a, '?');
    stbtt_aligned_quad aq;
    float y = 0;
    // Moves x on by the glyph's advance, which is how the pen travels between calls. The final 0
    // keeps positions fractional instead of snapping them to whole pixels.
    stbtt_GetPackedQuad(p, a.side, a.side, 0, &x, &y, &aq, 0);
    q = {{aq.x0, aq.y0}, {aq.x1, aq.y1}, {aq.s0, aq.t0}, {aq.s1, aq.t1}};
    return true;
}

float Font::measure(std::string_view text, float pixels) {
    const Atlas& a = atlas(pixels);
    float x = 0;
    GlyphQuad q;
    for (char32_t c : decodeUtf8(text)) glyph(a, c, x, q);
    // The pen moved in the atlas's raster pixels, so the width is scaled to the size asked for: 64
    // in a 128-pixel atlas is 150 for 300-pixel text.
    return x * pixels / a.pixels;
}

void Font::layout(std::string_view text, float pixels, std::vector<GlyphQuad>& out) {
    const Atlas& a = atlas(pixels);
    float x = 0;
    GlyphQuad q;
    for (char32_t c : decodeUtf8(text)) {
        // These quads stay in the atlas's raster pixels; unlike measure(), nothing here scales
        // them by pixels / a.pixels.
        glyph(a, c, x, q);
        out.push_back(q);
    }
}

}  // namespace engine
