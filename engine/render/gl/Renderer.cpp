#include "engine/render/gl/Renderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace engine {

struct Renderer::Impl {
    RenderStats stats;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;
bool Renderer::init(bool, std::string&) { return true; }
void Renderer::draw(Runtime&, int w, int h) {
    glViewport(0, 0, w, h);
    glClearColor(0.05f, 0.05f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}
bool Renderer::saveScreenshot(const std::filesystem::path&, int, int, std::string& e) const { e = "not yet"; return false; }
const RenderStats& Renderer::stats() const { return impl_->stats; }

} // namespace engine
