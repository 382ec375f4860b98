// engine/render/gl/UiBatch.h — flat 2D drawing in canvas units (origin bottom-left, y up):
// rectangles, discs and rings with soft edges, textured quads and text, gathered into one
// vertex buffer and drawn in order, a draw call per change of kind of quad or of texture.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/Font.h"
#include "engine/render/gl/Shader.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

class UiBatch {
public:
    UiBatch() = default;
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;
    ~UiBatch();

    bool init(bool gles, std::string& error);
    /// Starts a canvas of `size` units shown at `unitPixels` pixels per unit.
    void begin(Vec2 size, float unitPixels);
    void end();

    void rect(Vec2 centre, Vec2 size, Vec4 color);
    /// A disc of `radius`; with `ring` > 0 only a band that wide at its rim.
    void disc(Vec2 centre, float radius, Vec4 color, float ring = 0);
    void image(GLuint texture, Vec2 centre, Vec2 size, Vec4 tint);
    /// A straight stroke `width` units wide from `a` to `b`.
    void line(Vec2 a, Vec2 b, float width, Vec4 color);
    /// Text of `height` units with its left end at x and its middle at y.
    void text(Font& font, std::string_view s, Vec2 leftMiddle, float height, Vec4 color);
    float textWidth(Font& font, std::string_view s, float height);

    int drawCalls() const { return drawCalls_; }

private:
    struct Vertex {
        Vec2 pos, uv;
        Vec4 color;
        Vec4 mode;  ///< x: 0 flat, 1 text, 2 disc, 3 image; y: ring width as a fraction; z: edge softness
    };
    void quad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Vec4 color, Vec4 mode, GLuint texture);
    /// Goes on with quads of `kind` (mode.x) reading `texture`, drawing what came before if
    /// either changes what the pixels need.
    void use(int kind, GLuint texture);
    void flush();

    static constexpr int kKinds = 4;
    std::array<Shader, kKinds> shaders_;  // one per kind of quad
    int kind_ = 0;
    GLuint vao_ = 0, vbo_ = 0, white_ = 0;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    Vec2 size_{1};
    float unitPixels_ = 1;
    int drawCalls_ = 0;
};

}  // namespace engine
