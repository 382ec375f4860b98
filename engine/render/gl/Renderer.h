// engine/render/gl/Renderer.h — draws a scene: its rendering camera's view of every
// MeshRenderer and Figure, lit by a moon (one directional light, with shadows), ambient light
// and, by quality level, the street's lamps and signs; then the canvas widgets on top.
// Needs a current OpenGL 3.3 core or GLES 3.0 context.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Runtime;

/// What one frame cost, for the benchmark and the debug log.
struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int lights = 0;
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

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
