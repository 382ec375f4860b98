/*
 * Sets up the renderer's GL objects and runs each frame from gathering to the canvas. Renderer
 * forwards to Impl, whose members carry the frame's state between the steps: draw() loads the
 * assets if they changed, fills the render list, draws the 3D scene or just clears, then paints
 * bars, widgets and the overlay over it. Lit shader variants sit in a map by key and are compiled
 * on demand, with a plainer one standing in for any that fails. init() must succeed before the
 * first draw().
 */
#include "engine/render/gl/RendererImpl.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/gl/SceneShaders.h"
#include "engine/core/Assets.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

bool Renderer::Impl::init(std::string& error) {
    // The bits of v stand for shadows, wet and all lamp slots, so 5 is shadows with lamps on a dry
    // street. The four without lamps must exist, since litProgram() falls back on them.
    for (int v = 0; v < 8; ++v)
        if (!buildLit(litKey(v & 1, v & 2, v & 4 ? kLampSlots : 0, 0), error)) return false;
    if (!depth.build(gles, shaders::depthVertex, shaders::depthFragment, error) ||
        !halo.build(gles, shaders::haloVertex, shaders::haloFragment, error) ||
        !sky.build(gles, shaders::skyVertex, shaders::skyFragment, error) ||
        !edges.build(gles, shaders::edgeVertex, shaders::edgeFragment, error) || !ui.init(gles, error))
        return false;
    painter = std::make_unique<CanvasPainter>(ui, font);
    meshes.build();

    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &haloVao);
    glGenBuffers(1, &haloVbo);
    glGenVertexArrays(1, &flatQuadVao);
    // Both arrays read the same buffer as pairs of Vec4. A divisor of 1 takes one pair per
    // instance, 0 one pair per vertex, for quads written out corner by corner.
    for (GLuint vao : {haloVao, flatQuadVao}) {
        glBindVertexArray(vao);
        glBindBuffer(GL_ARRAY_BUFFER, haloVbo);
        for (int i = 0; i < 2; ++i) {
            glEnableVertexAttribArray(i);
            glVertexAttribPointer(i, 4, GL_FLOAT, GL_FALSE, sizeof(Vec4) * 2, reinterpret_cast<void*>(sizeof(Vec4) * i));
            glVertexAttribDivisor(i, vao == haloVao ? 1 : 0);
        }
    }
    glBindVertexArray(0);
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    return true;
}

// Undoes litKey(): 47 is 1 + 2 + (3 << 2) + (1 << 5), so shadows, wet, 3 slots and softness 1.
// Slots have three bits, so they must stay within 0 to 7.
bool Renderer::Impl::buildLit(int key, std::string& error) {
    const int slots = (key >> 2) & 7, softness = key >> 5;
    const std::string defines = std::string(key & 1 ? "#define SHADOWS 1\n" : "") + (key & 2 ? "#define WET 1\n" : "") +
                                (slots ? "#define LAMPS " + std::to_string(slots) + "\n" : "") + "#define SOFTNESS " +
                                std::to_string(softness) + "\n";
    if (lit[key].build(gles, shaders::litVertex, shaders::litFragment, error, defines)) return true;
    // The lookup above inserted an empty program, which would otherwise read as a variant already
    // tried.
    lit.erase(key);
    return false;
}

// An entry with a program is ready, one without has failed before, and a missing one has yet to be
// tried. The reference stays good as variants are added, because a map does not move its elements.
const Shader& Renderer::Impl::litProgram(int key) {
    if (auto it = lit.find(key); it != lit.end() && it->second.id()) return it->second;
    if (!lit.count(key)) {
        if (std::string why; buildLit(key, why)) return lit.at(key);
        else debugLog("renderer: a lit program cannot be built (" + why + "); a plainer one draws instead");
        lit[key];  // tried once: the empty program stays as a mark, the plain one stands in
    }
    // Keeps only the shadow and wet bits: 47 falls back to 3, built in init().
    return lit.at(key & 3);
}

void Renderer::Impl::drawCanvas(Scene& scene, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    const Vec2 size = scene.runtime().canvas.size();
    ui.begin(size, static_cast<float>(width) / std::max(size.x, 1.0f));
    if (list.hasCamera) drawBars(size);  // under the HUD
    painter->paint(scene);
    ui.end();
    stats.drawCalls += ui.drawCalls();
}

// Each bar sits over its figure's head at its place on the screen, a fixed size on the canvas
// so it reads at any distance; a boss's name stands above its bar.
void Renderer::Impl::drawBars(Vec2 size) {
    const Vec2 bar{110, 12};
    for (const BarView& b : list.bars) {
        const Vec4 clip = list.view.viewProjection * Vec4(b.position, 1);
        if (clip.w <= 0.01f) continue;
        const Vec2 at{(clip.x / clip.w * 0.5f + 0.5f) * size.x, (clip.y / clip.w * 0.5f + 0.5f) * size.y};
        // A titled bar is 220 by 16.8 instead of 110 by 12.
        const Vec2 wide = b.title.empty() ? bar : Vec2{bar.x * 2, bar.y * 1.4f};
        ui.rect(at, wide + Vec2{6, 6}, {0, 0, 0, 0.7f});
        const float f = std::clamp(b.fraction, 0.0f, 1.0f);
        // The limits are strict: exactly half is already yellow, exactly a quarter red.
        const Vec4 fill = f > 0.5f ? Vec4{0.3f, 0.85f, 0.3f, 1} : f > 0.25f ? Vec4{0.95f, 0.75f, 0.2f, 1}
                                                                            : Vec4{0.9f, 0.2f, 0.15f, 1};
        // The rectangle is placed by its centre, so it shifts left as it shrinks and its left edge
        // stays put. At f = 0.4 a bar 110 wide gets a fill of 44 centred 33 to the left, from -55
        // to -11.
        if (f > 0) ui.rect({at.x - wide.x * 0.5f * (1 - f), at.y}, {wide.x * f, wide.y}, fill);
        if (!b.title.empty()) {
            const float h = 22;
            const float w = ui.textWidth(font, b.title, h);
            // A dark copy one unit right and down goes first, as a shadow for the title drawn over
            // it.
            ui.text(font, b.title, {at.x - w * 0.5f + 1, at.y + wide.y + 15 - 1}, h, {0, 0, 0, 0.8f});
            ui.text(font, b.title, {at.x - w * 0.5f, at.y + wide.y + 15}, h, {1, 0.95f, 0.85f, 1});
        }
    }
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
Renderer::~Renderer() = default;

void Renderer::Impl::useAssets(const Assets& assets) {
    if (readFrom == &assets) return;
    // Noted before loading, so a failed load is reported once and not retried every frame. Only
    // the address is compared: changes within the same Assets object are not picked up.
    readFrom = &assets;
    // Without its font the game still plays; the canvas shows no text.
    if (std::string why; !font.load(assets.resolve(Font::kShippedFile), why)) warningLog("renderer: " + why + "; no text is drawn");
    // Starts from a fresh table, so no level of the previous assets carries over when the read
    // fails.
    quality = QualityTable();
    if (std::string why; !quality.read(assets.resolve("quality.json"), why)) warningLog(why + "; using plain defaults");
}

bool Renderer::init(bool gles, std::string& error) {
    // Set before Impl::init(), which compiles its shaders for this choice.
    impl_->gles = gles;
    impl_->target.resolveIntoWindow(!gles);
    if (!impl_->init(error)) return false;
    impl_->meshes.flattenInstances(gles);
    impl_->flattenQuads = gles;
    if (std::string why; !impl_->target.stretchByDrawing(gles, why))
        debugLog("renderer: the 3D view is stretched by a blit (" + why + ")");
    return true;
}

void Renderer::draw(Runtime& rt, int width, int height) {
    Impl& r = *impl_;
    // Cleared ahead of the early return, as the passes only add to the counts; a frame without a
    // size reports zeros.
    r.stats = {};
    if (width <= 0 || height <= 0) return;
    if (r.timing) {
        // Work still queued from before would otherwise be charged to the gather pass.
        glFinish();
        r.passStart = std::chrono::steady_clock::now();
    }
    r.useAssets(rt.assets);
    const QualityLevel& q = r.quality.level(rt.quality());
    r.list.gather(rt.scene(), static_cast<float>(width) / static_cast<float>(height), q);
    r.mark(Pass::Gather);
    if (r.list.hasCamera) {
        r.drawScene(q, width, height);
    } else {  // menus without a camera: the canvas over the night colour
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(r.list.air.fogColor.r, r.list.air.fogColor.g, r.list.air.fogColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    r.drawCanvas(rt.scene(), width, height);
    if (rt.overlay.shown) r.drawOverlay(rt.overlay, rt.canvas.size(), width);
    r.mark(Pass::Canvas);
    if (!r.checked) {  // a driver that refuses something says so once, not every frame
        r.checked = true;
        if (const GLenum e = glGetError(); e != GL_NO_ERROR) warningLog("renderer: OpenGL error " + std::to_string(e) + " in the first frame");
    }
}

bool Renderer::saveScreenshot(const std::filesystem::path& file, int width, int height, std::string& error) const {
    if (width <= 0 || height <= 0) {
        error = "nothing drawn yet";
        return false;
    }
    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL's rows run bottom-up; a picture's run top-down. The alpha channel is dropped.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        // With a height of 3, output row 0 is read from row 2.
        const unsigned char* from = &rgba[static_cast<std::size_t>(height - 1 - y) * width * 4];
        unsigned char* to = &rgb[static_cast<std::size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) to[x * 3 + c] = from[x * 4 + c];
    }
    if (!stbi_write_png(file.string().c_str(), width, height, 3, rgb.data(), width * 3)) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

const RenderStats& Renderer::stats() const { return impl_->stats; }

// Takes effect at the next draw(), which sets the starting time that mark() measures from.
void Renderer::timePasses(bool on) { impl_->timing = on; }

}  // namespace engine
