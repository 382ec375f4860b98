// engine/render/gl/Renderer.h — draws a scene: its rendering camera's view of every
// MeshRenderer and Figure, lit by the moon (the first directional light, with its ambient light
// and night haze), and by the lamps and signs nearest to where the camera looks; then the
// canvas widgets on top at the window's full resolution. Needs a current OpenGL 3.3 core or
// GLES 3.0 context.
//
// A frame, with what the quality level (assets/quality.json) changes in brackets:
//   1. gather what is within the draw distance [drawDistance] and in view (RenderList);
//   2. the moon's depth map from above the fight [shadowMapSize; 0: none];
//   3. the street into a target [renderScale, msaa samples or smoothEdges], flat-shaded, lit by ambient, moon
//      [shadowSoftness: filter taps] and lamps [lampLights; each shape only by the few that
//      reach it, see RenderList], fogged [fogDensity], wet
//      [wetStreet: lamps glint in the ground]; soft patches under figures when there is no
//      shadow map [blobShadows]; the sky where nothing was drawn [glow: stars]; additive
//      halos round lamps and signs [glow];
//   4. the target stretched onto the window (the samples resolved on the way, or through the
//      edge filter [smoothEdges]), then the canvas.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Runtime;

/// The steps of a frame whose time can be measured apart.
enum class Pass {
    Gather,
    Shadow,
    Street,
    Sky,
    Effects,
    Present,
    Canvas,
    Count
};
inline constexpr int kPassCount = static_cast<int>(Pass::Count);
inline constexpr std::array<const char*, kPassCount> kPassNames{"gather", "shadow", "street", "sky", "effects", "present",
                                                                "canvas"};

/// What one frame cost, for the benchmark and the debug log.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int lights = 0;
    /// Milliseconds per pass, measured only while pass timing is on (it waits for the GPU
    /// after each pass, so the frame itself gets slower).
    std::array<double, kPassCount> passMs{};
};

class Renderer {
public:
    Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Compiles the shaders, makes the meshes and reads the font; false with `error` set.
    bool init(bool gles, std::string& error);
    /// Draws `rt`'s scene into the default framebuffer of `width` × `height` pixels.
    void draw(Runtime& rt, int width, int height);
    /// Writes what the default framebuffer shows now as a PNG (before the buffers swap).
    bool saveScreenshot(const std::filesystem::path& file, int width, int height, std::string& error) const;

    const RenderStats& stats() const;
    /// Waits for each pass to finish and times it into stats().passMs; for profiling only.
    void timePasses(bool on);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
