/*
 * Gathers 2D shapes as triangles and draws them in runs that share a shader kind and a texture.
 * After a successful init, a frame goes begin, then shapes, then end; begin sets the canvas scale
 * that text and discs rely on, and end draws the last run. Shapes append to vertices_ after asking
 * use for their kind, and use flushes the pending run when that kind or a needed texture changes.
 * With the depth test off, later shapes cover earlier ones, so call order is paint order.
 */
#include "engine/render/gl/UiBatch.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// Canvas positions run from 0 to uSize with y up, and are mapped to clip space: on a canvas 200
// wide, x = 50 becomes 50 / 200 * 2 - 1 = -0.5.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aMode;
uniform vec2 uSize;
out vec2 vUv;
out vec4 vColor;
out vec4 vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = vec4(aPos / uSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Built once per kind of quad (KIND: 0 flat, 1 text, 2 disc, 3 image): a software rasteriser
// runs every branch of a shader for every pixel, so a flat panel pays for no texture fetch
// and no disc edge.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
#if KIND == 1
    c.a *= texture(uTexture, vUv).r;
#elif KIND == 2
    float r = length(vUv);
    float edge = vMode.z;
    float a = 1.0 - smoothstep(1.0 - edge, 1.0, r);
    if (vMode.y > 0.0) a *= smoothstep(1.0 - vMode.y - edge, 1.0 - vMode.y, r);
    c.a *= a;
#elif KIND == 3
    c *= texture(uTexture, vUv);
#endif
    if (c.a <= 0.0) discard;
    fragColor = c;
}
)";

}  // namespace

UiBatch::~UiBatch() {
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (white_) glDeleteTextures(1, &white_);
}

bool UiBatch::init(bool gles, std::string& error) {
    // The index in shaders_ is the KIND compiled in, and the same number travels in mode.x, so the
    // three have to agree.
    for (int kind = 0; kind < kKinds; ++kind)
        if (!shaders_[kind].build(gles, kVertex, kFragment, error, "#define KIND " + std::to_string(kind) + "\n")) return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // Each attribute pointer remembers the buffer bound when it is set, so vbo_ must be bound
    // before them.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, mode)));
    glBindVertexArray(0);
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The default minifying filter expects mipmaps; with level 0 alone the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

void UiBatch::begin(Vec2 size, float unitPixels) {
    size_ = size;
    // Kept above zero because text and disc edges divide by it.
    unitPixels_ = std::max(unitPixels, 0.01f);
    drawCalls_ = 0;
    texture_ = white_;
    kind_ = 0;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage instead of being scaled by itself: 0.5 over 0.5 gives 0.5 + 0.5 *
    // 0.5 = 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Uniform values belong to a program, so setting them here lets flush switch programs without
    // sending them again.
    for (const Shader& s : shaders_) {
        s.use();
        glUniform2f(s.uniform("uSize"), size.x, size.y);
        glUniform1i(s.uniform("uTexture"), 0);
    }
}

void UiBatch::end() {
    flush();
    glDisable(GL_BLEND);
}

void UiBatch::flush() {
    if (vertices_.empty()) return;
    shaders_[kind_].use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    glBindVertexArray(0);
    vertices_.clear();
    ++drawCalls_;
}

void UiBatch::quad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Vec4 color, Vec4 mode, GLuint texture) {
    // Must come before the insert: a flush here draws the earlier shapes, and these corners would
    // otherwise go out with the wrong shader.
    use(static_cast<int>(mode.x), texture);
    const Vertex a{p0, uv0, color, mode}, b{{p1.x, p0.y}, {uv1.x, uv0.y}, color, mode};
    const Vertex c{p1, uv1, color, mode}, d{{p0.x, p1.y}, {uv0.x, uv1.y}, color, mode};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void UiBatch::use(int kind, GLuint texture) {
    // Flat quads and discs read no texture: whichever is bound serves them.
    const bool textured = kind == 1 || kind == 3;
    if (kind == kind_ && (!textured || texture == texture_)) return;
    // Drawn before kind_ and texture_ change, since flush reads both for the vertices already
    // waiting.
    flush();
    kind_ = kind;
    if (textured) texture_ = texture;
}

void UiBatch::rect(Vec2 centre, Vec2 size, Vec4 color) {
    quad(centre - size * 0.5f, centre + size * 0.5f, {0, 0}, {1, 1}, color, {0, 0, 0, 0}, texture_);
}

void UiBatch::disc(Vec2 centre, float radius, Vec4 color, float ring) {
    const float edge = std::clamp(1.5f / (radius * unitPixels_), 0.002f, 0.5f);
    const Vec4 mode{2, ring > 0 ? ring / radius : 0, edge, 0};
    quad(centre - Vec2{radius}, centre + Vec2{radius}, {-1, -1}, {1, 1}, color, mode, texture_);
}

void UiBatch::image(GLuint texture, Vec2 centre, Vec2 size, Vec4 tint) {
    // Pictures are stored top row first: flip v so they stand upright on the y-up canvas.
    quad(centre - size * 0.5f, centre + size * 0.5f, {0, 1}, {1, 0}, tint, {3, 0, 0, 0}, texture);
}

void UiBatch::line(Vec2 a, Vec2 b, float width, Vec4 color) {
    const Vec2 along = b - a;
    const float length = glm::length(along);
    // Too short to have a direction: the division by length below needs it well away from zero.
    if (length < 1e-4f) return;
    use(0, texture_);
    // The direction turned a quarter turn and cut to half the width: from (0, 0) to (10, 0) at
    // width 2 it is (0, 1), putting the long sides at y = -1 and 1.
    const Vec2 side = Vec2{-along.y, along.x} / length * (width * 0.5f);
    const Vec4 flat{0, 0, 0, 0};
    const Vertex p0{a - side, {0, 0}, color, flat}, p1{b - side, {1, 0}, color, flat};
    const Vertex p2{b + side, {1, 1}, color, flat}, p3{a + side, {0, 1}, color, flat};
    vertices_.insert(vertices_.end(), {p0, p1, p2, p0, p2, p3});
}

float UiBatch::textWidth(Font& font, std::string_view s, float height) {
    if (!font.loaded()) return 0;
    // Measured at the pixel size text lays out with, then brought back to canvas units.
    return font.measure(s, height * unitPixels_) / unitPixels_;
}

void UiBatch::text(Font& font, std::string_view s, Vec2 leftMiddle, float height, Vec4 color) {
    if (!font.loaded() || s.empty()) return;
    const float px = height * unitPixels_;
    const Font::Atlas& a = font.atlas(px);
    // For height 10 at 2 pixels a unit, px is 20; with an atlas of 40 pixels, k is 20 / 40 / 2 =
    // 0.25, so 40 atlas pixels span 10 units.
    const float k = px / a.pixels / unitPixels_;  // atlas pixels to canvas units
    // Kept between calls to reuse its storage.
    static thread_local std::vector<GlyphQuad> glyphs;
    glyphs.clear();
    font.layout(s, px, glyphs);
    // Centre the glyphs' usual extent (ascent to descent) on the middle line; the pen starts on
    // a whole pixel so the atlas's texels land on the screen's and stems stay sharp.
    const float baseline = std::round((leftMiddle.y - (a.ascent + a.descent) * 0.5f * k) * unitPixels_) / unitPixels_;
    const float left = std::round(leftMiddle.x * unitPixels_) / unitPixels_;
    for (const GlyphQuad& g : glyphs) {
        // Glyph y runs downward and the canvas upward, so p1.y gives the lower corner; v is
        // swapped to match in the quad below.
        const Vec2 p0{left + g.p0.x * k, baseline - g.p1.y * k};
        const Vec2 p1{left + g.p1.x * k, baseline - g.p0.y * k};
        quad(p0, p1, {g.uv0.x, g.uv1.y}, {g.uv1.x, g.uv0.y}, color, {1, 0, 0, 0}, a.texture);
    }
}

}  // namespace engine
