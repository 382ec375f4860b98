// engine/render/gl/Meshes.h — the primitive shapes as unit meshes (see Shape), drawn
// instanced: one draw call per shape per pass, each instance a model matrix, a colour and an
// emissive flag.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderList.h"
#include "engine/render/gl/GlApi.h"

#include <array>
#include <vector>

namespace engine {

class Meshes {
public:
    Meshes() = default;
    Meshes(const Meshes&) = delete;
    Meshes& operator=(const Meshes&) = delete;
    ~Meshes();

    void build();
    /// Hands this frame's instances of `shape` to the GPU, once for every pass.
    void upload(Shape shape, const std::vector<Instance>& instances);
    /// Draws what was uploaded; returns 1 if it drew anything.
    int draw(Shape shape);

private:
    struct Mesh {
        GLuint vao = 0, vertices = 0, instances = 0;
        GLsizei count = 0;
        GLsizei uploaded = 0;
    };
    void make(Shape shape, const std::vector<Vec3>& triangles);
    std::array<Mesh, static_cast<int>(Shape::Count)> meshes_{};
};

}  // namespace engine
