// engine/render/gl/RenderTargets.h — where the 3D view is drawn before it reaches the screen:
// a framebuffer at the quality level's render scale, multisampled for anti-aliasing, then
// resolved and stretched onto the window (the HUD is drawn afterwards at full resolution), or
// a picture that the edge filter reads on its way to the window; and the moon's shadow map.
#pragma once

#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/Shader.h"

#include <string>

namespace engine {

class SceneTarget {
public:
    SceneTarget() = default;
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    /// Binds a target of `width` × `height` with `samples` (0 or 1: none) for drawing; when
    /// that is exactly the window, the window itself is drawn into. With `filtered`, a single
    /// sampled picture that a filter pass reads (picture()) instead of a blit.
    void begin(int width, int height, int samples, bool filtered, int windowWidth, int windowHeight);
    /// Whether the samples may be resolved straight onto a window of the same size (desktop
    /// OpenGL; OpenGL ES wants the same pixel format on both sides, which a window need not have).
    void resolveIntoWindow(bool may) { resolveIntoWindow_ = may; }
    /// Stretches the picture onto the window by drawing it as a texture rather than by a blit:
    /// WebGL's blit through ANGLE costs a software rasteriser about twice the draw, and Mesa's
    /// llvmpipe a third more on desktop OpenGL, for the same pixels. False with
    /// `error` set when its program cannot be built (the blit stays).
    bool stretchByDrawing(bool gles, std::string& error);
    /// Puts what was drawn onto the window's framebuffer, stretched to its size; when filtered,
    /// only binds the window for the filter pass.
    void finish();
    /// The texture drawn into, when filtered.
    GLuint picture() const { return filtered_ && !direct_ ? texture_ : 0; }

    int width() const { return width_; }
    int height() const { return height_; }
    bool direct() const { return direct_; }

private:
    void make(int width, int height, int samples, bool filtered);
    void release();
    GLuint colorTexture(int width, int height);
    void drawOntoWindow(GLuint texture, bool smooth);

    GLuint fbo_ = 0, color_ = 0, depth_ = 0;
    GLuint resolveFbo_ = 0, resolveColor_ = 0;
    GLuint texture_ = 0;  // the picture as a texture, when stretched by drawing or filtered
    Shader stretch_;
    GLuint stretchVao_ = 0;
    bool drawn_ = false;  // stretched by drawing: the targets are made with textures
    int width_ = 0, height_ = 0, samples_ = 0;
    bool filtered_ = false;
    int windowWidth_ = 0, windowHeight_ = 0;
    bool direct_ = true;
    bool resolveIntoWindow_ = false;
};

class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap() { release(); }

    /// Binds a depth map `size` texels square for the moon's pass.
    void begin(int size);
    GLuint texture() const { return texture_; }
    int size() const { return size_; }

private:
    void release();

    GLuint fbo_ = 0, texture_ = 0;
    int size_ = 0;
};

}  // namespace engine
