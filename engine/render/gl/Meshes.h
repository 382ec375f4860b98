// engine/render/gl/Meshes.h — the primitive shapes as unit meshes (see Shape), drawn
// instanced: one draw call per shape per pass, each instance a model matrix, a colour and an
// emissive flag. Or flattened: the same draw call, its instances' triangles placed in the world
// here and drawn as one plain list.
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
    /// Flattens every instanced draw: a software rasteriser (SwiftShader, under a browser's WebGL)
    /// runs each instance as a draw call of its own, ~25 µs apiece, where a few thousand
    /// vertices placed here cost far less. The shaders are the same: the model matrix reads as
    /// the identity.
    void flattenInstances(bool on) { flatten_ = on; }
    /// Hands this frame's instances of `shape` to the GPU, once for every pass.
    void upload(Shape shape, const std::vector<Instance>& instances);
    /// Draws what was uploaded; returns 1 if it drew anything.
    int draw(Shape shape);

private:
    struct Mesh {
        GLuint vao = 0, vertices = 0, indices = 0, instances = 0;
        GLuint flatVao = 0, flatVertices = 0;
        std::vector<Vec3> triangles;  // the unit mesh, kept for flattening
        GLsizei count = 0;            // corners in the triangle list, and indices
        GLsizei uploaded = 0;
    };
    /// A vertex of a flattened draw: where it lies in the world, then its instance's attributes.
    struct FlatVertex {
        Vec3 world;
        Vec4 color, extra, lamps, moreLamps;
    };
    void make(Shape shape, const std::vector<Vec3>& triangles);
    void makeFlat(Mesh& m);
    void uploadFlat(Mesh& m, const std::vector<Instance>& instances);
    std::array<Mesh, static_cast<int>(Shape::Count)> meshes_{};
    std::vector<FlatVertex> flat_;  // reused from draw to draw
    bool flatten_ = false;
};

}  // namespace engine
