// engine/render/gl/RendererImpl.h — the renderer's insides, shared by Renderer.cpp (frame,
// canvas, screenshot) and ScenePasses.cpp (the 3D passes).
#pragma once

#include "engine/render/Quality.h"
#include "engine/render/RenderList.h"
#include "engine/render/gl/CanvasPainter.h"
#include "engine/render/gl/Font.h"
#include "engine/render/gl/GlApi.h"
#include "engine/render/gl/Meshes.h"
#include "engine/render/gl/RenderTargets.h"
#include "engine/render/gl/Renderer.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/UiBatch.h"

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Assets;
class Overlay;
class Scene;

struct Renderer::Impl {
    bool gles = false;
    /// The lit pass's programs by their switches (litKey): shadows, a wet street, how many
    /// lamp slots, the shadow filter's softness. The plain ones and those with every slot are
    /// built at start, the others when first asked for.
    std::map<int, Shader> lit;
    Shader depth, halo, sky, edges;
    Meshes meshes;
    Font font;
    QualityTable quality;              // the levels of the assets drawn from
    const Assets* readFrom = nullptr;  // whose font and quality table are loaded
    UiBatch ui;
    std::unique_ptr<CanvasPainter> painter;
    SceneTarget target;
    ShadowMap shadow;
    RenderList list;
    RenderStats stats;
    GLuint haloVao = 0, haloVbo = 0, emptyVao = 0;
    GLuint flatQuadVao = 0;       // the quads' pairs repeated for each of their six corners
    std::vector<Vec4> flatQuads;  // reused from draw to draw
    bool flattenQuads = false;    // as the meshes' instances, on OpenGL ES (see Meshes)
    int maxSamples = 0;
    int maxTexture = 2048, maxRenderbuffer = 2048;
    bool checked = false;
    glm::mat4 lightViewProj{1};
    /// The lit pass's switches this frame, and its lamps (the dark one after them).
    struct LitFrame {
        bool shadows = false, wet = false;
        int slots = 0, softness = 0;
        float fogDensity = 0;
        std::array<Vec4, kMaxLamps + 1> lampPos{}, lampColor{};
    } litFrame;
    /// The visible instances by how many lamps reach them, shape by shape.
    std::array<std::array<std::vector<Instance>, kShapeCount>, kLampSlots + 1> byLamps;
    bool timing = false;  // pass timing on: wait for the GPU after each pass
    std::chrono::steady_clock::time_point passStart;

    /// Ends the pass `p` when timing: its time since the previous mark goes to the stats.
    void mark(Pass p) {
        if (!timing) return;
        glFinish();
        const auto now = std::chrono::steady_clock::now();
        stats.passMs[static_cast<int>(p)] += std::chrono::duration<double, std::milli>(now - passStart).count();
        passStart = now;
    }

    ~Impl() {
        if (haloVao) glDeleteVertexArrays(1, &haloVao);
        if (haloVbo) glDeleteBuffers(1, &haloVbo);
        if (emptyVao) glDeleteVertexArrays(1, &emptyVao);
        if (flatQuadVao) glDeleteVertexArrays(1, &flatQuadVao);
    }

    bool init(std::string& error);
    static int litKey(bool shadows, bool wet, int lampSlots, int softness) {
        return (shadows ? 1 : 0) | (wet ? 2 : 0) | lampSlots << 2 | softness << 5;
    }
    /// The lit program for `key`, built if it is not yet; a plainer one (no lamps, hard
    /// shadows) if that cannot be built.
    const Shader& litProgram(int key);
    bool buildLit(int key, std::string& error);
    /// Reads the font and the quality table of the assets of the runtime being drawn.
    void useAssets(const Assets& assets);
    void drawScene(const QualityLevel& q, int width, int height);
    void shadowPass(const QualityLevel& q);
    void skyPass(const QualityLevel& q);
    void litPass(const QualityLevel& q);
    /// Binds the lit program with `slots` lamp slots and sets this frame's uniforms on it.
    void useLit(int slots);
    void translucentPass();
    void drawBars(Vec2 canvasSize);
    void haloPass();
    /// The scene's picture onto the window through the edge filter.
    void edgePass();
    void blobPass();
    void drawQuads(const std::vector<Vec4>& data, Vec3 right, Vec3 up, float falloff);
    void drawShapes(const std::array<std::vector<Instance>, kShapeCount>& lists);
    void drawCanvas(Scene& scene, int width, int height);
    void drawOverlay(const Overlay& overlay, Vec2 canvasSize, int width);
};

}  // namespace engine
