// engine/render/gl/Meshes.h — the five primitive shapes as unit meshes, drawn instanced: one
// draw call per shape per pass, each instance a model matrix, a colour and an emissive flag.
// Unit sizes: box and plane 1 m across, sphere and cylinder 1 m wide and high, capsule 1 m
// wide and 2 m high (scaled to the renderer's size).
#pragma once

#include "engine/core/Math.h"
#include "engine/render/gl/GlApi.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

enum class Shape { Box, Sphere, Capsule, Cylinder, Plane, Count };

/// The shape a MeshRenderer names; false for an unknown name.
bool shapeNamed(std::string_view name, Shape& out);

struct Instance {
    glm::mat4 model;
    Vec4 color;
    Vec4 extra;  ///< x: 1 when emissive
};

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

} // namespace engine
