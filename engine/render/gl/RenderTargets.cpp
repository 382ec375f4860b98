/*
 * Keeps the framebuffers that the 3D view and the shadow map are drawn into, and brings the
 * finished view to the window. SceneTarget::begin picks the window itself or an offscreen target,
 * and finish relies on the sizes and flags begin stored, so the two must bracket the drawing in
 * that order. Between them the picture may be resolved from its samples, then is blitted, drawn as
 * a texture, or left for a filter pass to read. ShadowMap keeps one depth texture and remakes it
 * when the size asked for changes. The destructors delete GL objects, so the context must still be
 * current then.
 */
#include "engine/render/gl/RenderTargets.h"

#include <algorithm>

namespace engine {
namespace {

// Leaves the new buffer bound and its name to the caller to delete. A sample count of 0 or 1 gives
// plain storage.
GLuint renderbuffer(GLenum format, int width, int height, int samples) {
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 1) glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return rb;
}

// Needs no vertex buffer: vertex ids 0, 1 and 2 give p = (0,0), (2,0) and (0,2), hence corners
// (-1,-1), (3,-1) and (-1,3), which cover the whole window.
const char* kStretchVertex = R"(
out vec2 vUv;
void main() {
    // One triangle over the whole window; the picture spans its on-screen part.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kStretchFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uPicture, vUv).rgb, 1.0); }
)";

}  // namespace

// The vertex array goes separately because release() also runs whenever the target is remade, and
// the array must outlive that.
SceneTarget::~SceneTarget() {
    release();
    if (stretchVao_) glDeleteVertexArrays(1, &stretchVao_);
}

// When the build fails drawn_ stays false, so finish() goes on blitting.
bool SceneTarget::stretchByDrawing(bool gles, std::string& error) {
    if (!stretch_.build(gles, kStretchVertex, kStretchFragment, error)) return false;
    glGenVertexArrays(1, &stretchVao_);
    drawn_ = true;
    release();  // the next frame makes its target with a texture to draw from
    return true;
}

GLuint SceneTarget::colorTexture(int width, int height) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // One level, made the way OpenGL 3.3 has too (the edge filter's target is drawn on desktop).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The default minifying filter expects mipmaps, and with this single level the texture would
    // count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    return t;
}

void SceneTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (resolveFbo_) glDeleteFramebuffers(1, &resolveFbo_);
    GLuint rbs[3] = {color_, depth_, resolveColor_};
    for (GLuint rb : rbs)
        if (rb) glDeleteRenderbuffers(1, &rb);
    if (texture_) glDeleteTextures(1, &texture_);
    // Zeroed names make a second release harmless and tell begin() that there is no target.
    fbo_ = color_ = depth_ = resolveFbo_ = resolveColor_ = texture_ = 0;
}

// The picture ends up in texture_ when it is filtered or stretched by drawing, otherwise in a
// renderbuffer. With samples, fbo_ holds the multisampled buffers and resolveFbo_ the
// single-sampled copy.
void SceneTarget::make(int width, int height, int samples, bool filtered) {
    release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    filtered_ = filtered;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The edge filter reads the picture with bilinear taps between texels, so a filtered
    // target is a texture too (never multisampled).
    if (filtered || (drawn_ && samples <= 1)) {
        texture_ = colorTexture(width, height);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    } else {
        color_ = renderbuffer(GL_RGBA8, width, height, samples);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    }
    // Depth takes the same sample count as the colour, without which the framebuffer is
    // incomplete.
    depth_ = renderbuffer(GL_DEPTH_COMPONENT24, width, height, samples);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (samples > 1) {
        // A multisampled picture can only be stretched once resolved at its own size (made
        // even when it could go straight onto the window, which may change size).
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        if (drawn_) {
            texture_ = colorTexture(width, height);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
        } else {
            resolveColor_ = renderbuffer(GL_RGBA8, width, height, 0);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
        }
    }
}

void SceneTarget::begin(int width, int height, int samples, bool filtered, int windowWidth, int windowHeight) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // 0 and 1 both become 0, so switching between them does not remake the target; filtering
    // overrides multisampling.
    samples = samples > 1 && !filtered ? samples : 0;
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    // A 1280 × 720 view without samples in a 1280 × 720 window is direct; at 960 × 540 it needs a
    // target of its own.
    direct_ = samples == 0 && !filtered && width == windowWidth && height == windowHeight;
    if (direct_) {
        width_ = width;
        height_ = height;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        if (!fbo_ || width != width_ || height != height_ || samples != samples_ || filtered != filtered_)
            make(width, height, samples, filtered);
        // Bound even after make(), which may leave the resolve framebuffer bound.
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    }
    glViewport(0, 0, width_, height_);
}

void SceneTarget::finish() {
    if (direct_) return;
    if (filtered_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, windowWidth_, windowHeight_);
        return;
    }
    GLuint source = fbo_;
    const bool same = width_ == windowWidth_ && height_ == windowHeight_;
    if (texture_) {
        if (samples_ > 1) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
            // A multisampled source can only be blitted between rectangles of equal size, so the
            // stretch has to be a step of its own.
            glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        drawOntoWindow(texture_, !same);
        return;
    }
    // With equal sizes and permission to resolve into the window, this step is skipped: source
    // stays fbo_ and the blit below resolves the samples itself.
    if (samples_ > 1 && !(same && resolveIntoWindow_)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source = resolveFbo_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth_, windowHeight_, GL_COLOR_BUFFER_BIT,
                      same ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneTarget::drawOntoWindow(GLuint texture, bool smooth) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth_, windowHeight_);
    // These switches are not restored; whatever is drawn next must set the state it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    stretch_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // Filters belong to the texture and the window may change size while the target stays, so they
    // are set at every draw.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // The shader reads no attributes, but a core profile still refuses to draw without a vertex
    // array bound.
    glBindVertexArray(stretchVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);  // never sampled while drawn into next frame
}

void ShadowMap::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
    fbo_ = texture_ = 0;
    size_ = 0;
}

// The size must be above 0: before the first map a 0 would equal size_, nothing would be made and
// the window's framebuffer would be bound.
void ShadowMap::begin(int size) {
    if (size != size_) {
        release();
        size_ = size;
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // 16 bits: 2 mm steps over the map's 120 m of depth, half the memory to fill and read.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
        // Linear filtering of a comparison gives 2×2 soft edges for free.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sampling now returns the outcome of a comparison, not a depth: 1 where the reference is
        // no farther than the stored depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &fbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
        // A depth-only target: GLES 3 wants the colour output named as none too.
        const GLenum none = GL_NONE;
        // Both settings are part of the framebuffer's own state, so once at creation is enough.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
}

}  // namespace engine
