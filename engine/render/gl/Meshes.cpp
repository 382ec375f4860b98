/*
 * Builds unit shapes as triangle lists and draws many instances of a shape with one GL call.
 * build() must run first, with a context current, and sets up two vertex layouts per shape; after
 * that upload() hands over the instances and draw() shows them. Normally an instance buffer feeds
 * an indexed, instanced draw. With flatten_ set, the vertices are transformed on the CPU into one
 * plain triangle list instead. Both paths fill the same attribute locations, and flatten_ must not
 * change between an upload and its draw.
 */
#include "engine/render/gl/Meshes.h"

#include <glm/gtc/type_ptr.hpp>

#include <array>
#include <cmath>
#include <cstddef>
#include <map>

namespace engine {
namespace {

constexpr float kPi = 3.14159265f;

using Tris = std::vector<Vec3>;

// Splits a four-cornered face along its a-c diagonal. The corners must go round the edge
// counter-clockwise as seen from the front, since the callers rely on that for which way the face
// points.
void quad(Tris& t, Vec3 a, Vec3 b, Vec3 c, Vec3 d) { t.insert(t.end(), {a, b, c, a, c, d}); }

Tris box() {
    Tris t;
    const float h = 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (int s = -1; s <= 1; s += 2) {
            Vec3 n{0}, u{0}, v{0};
            n[axis] = static_cast<float>(s);
            u[(axis + 1) % 3] = 1;
            v[(axis + 2) % 3] = 1;
            // u, v and n must form a right-handed set for the face to point outwards. For the x
            // axis, y cross z gives +x, so the -x face needs z cross y.
            if (s < 0) std::swap(u, v);
            const Vec3 c = n * h;
            quad(t, c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h);
        }
    return t;
}

/// A surface of revolution about y through the (radius, y) points of `profile`, bottom to top.
Tris lathe(const std::vector<Vec2>& profile, int sides) {
    Tris t;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        for (int k = 0; k < sides; ++k) {
            // Each side spans one step of the circle: with 12 sides, k = 0 covers 0 to 30 degrees.
            const float a0 = 2 * kPi * k / sides, a1 = 2 * kPi * (k + 1) / sides;
            auto at = [&](std::size_t j, float a) { return Vec3{profile[j].x * std::cos(a), profile[j].y, profile[j].x * std::sin(a)}; };
            // Going up the profile first and then round gives outward faces, which is why the
            // profile must run bottom to top. Where a profile point has radius 0, one of the two
            // triangles collapses to no area.
            quad(t, at(i, a0), at(i + 1, a0), at(i + 1, a1), at(i, a1));
        }
    return t;
}

Tris sphere(float radius, int rings, int sides) {
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings; ++i) {
        // Runs from -90 degrees at the bottom pole to +90 at the top: with 8 rings the step is
        // 22.5 degrees and i = 4 is the equator.
        const float a = -kPi / 2 + kPi * i / rings;
        profile.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return lathe(profile, sides);
}

Tris cylinder(int sides) {
    // The profile starts and ends on the axis, so the same sweep also makes the bottom and top
    // caps.
    Tris t = lathe({{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}}, sides);
    return t;
}

Tris plane() {
    Tris t;
    // This corner order makes the plane face up, towards +y.
    quad(t, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    return t;
}

/// The triangle list as its distinct corners and the indices that walk it: a software
/// rasteriser shades each index of a plain list as a new vertex, each corner of an indexed
/// one once per instance (a box's 8 in place of its 36).
void shareCorners(const Tris& tris, std::vector<Vec3>& corners, std::vector<GLushort>& indices) {
    std::map<std::array<float, 3>, GLushort> seen;
    for (const Vec3& p : tris) {
        // Corners merge only when all three coordinates compare equal. Indices are 16-bit, so a
        // shape may have at most 65536 distinct corners.
        const auto [it, added] = seen.try_emplace({p.x, p.y, p.z}, static_cast<GLushort>(corners.size()));
        if (added) corners.push_back(p);
        indices.push_back(it->second);
    }
}

}  // namespace

// The GL context that owns these objects must still be current.
Meshes::~Meshes() {
    for (Mesh& m : meshes_) {
        if (m.vao) glDeleteVertexArrays(1, &m.vao);
        if (m.vertices) glDeleteBuffers(1, &m.vertices);
        if (m.instances) glDeleteBuffers(1, &m.instances);
        if (m.indices) glDeleteBuffers(1, &m.indices);
        if (m.flatVao) glDeleteVertexArrays(1, &m.flatVao);
        if (m.flatVertices) glDeleteBuffers(1, &m.flatVertices);
    }
}

void Meshes::build() {
    make(Shape::Box, box());
    make(Shape::Sphere, sphere(0.5f, 8, 12));
    make(Shape::Cylinder, cylinder(12));
    make(Shape::Plane, plane());
}

void Meshes::make(Shape shape, const Tris& tris) {
    // The shape's enum value is its index in meshes_, here as well as in upload() and draw().
    Mesh& m = meshes_[static_cast<int>(shape)];
    glGenVertexArrays(1, &m.vao);
    // Bound before the buffers, so that the attribute settings and the index buffer below are
    // recorded in it.
    glBindVertexArray(m.vao);
    std::vector<Vec3> corners;
    std::vector<GLushort> indices;
    shareCorners(tris, corners, indices);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec3)), corners.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);  // kept by the vertex array
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Captures the buffer bound at this moment, the corners, so it has to come before the instance
    // buffer is bound.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    glGenBuffers(1, &m.instances);
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    // Locations 1-4 the model matrix's columns, 5 the colour, 6 the extras, 7-8 the lamp slots.
    for (int i = 0; i < 8; ++i) {
        glEnableVertexAttribArray(1 + i);
        // Attribute i starts i * 16 bytes into an Instance, so the colour (i = 4) is at byte 64.
        // Instance must therefore keep its eight four-float groups packed and in this order.
        glVertexAttribPointer(1 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(sizeof(Vec4) * i));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(1 + i, 1);
    }
    glBindVertexArray(0);
    // shareCorners() writes one index per list entry, so this count serves both the indexed draw
    // and the flat one.
    m.count = static_cast<GLsizei>(tris.size());
    // A copy kept in main memory, which uploadFlat() transforms for each instance.
    m.triangles = tris;
    makeFlat(m);
}

void Meshes::makeFlat(Mesh& m) {
    glGenVertexArrays(1, &m.flatVao);
    glBindVertexArray(m.flatVao);
    glGenBuffers(1, &m.flatVertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.flatVertices);
    glEnableVertexAttribArray(0);
    // The buffer has no data yet. The vertex array remembers the buffer and offsets, so
    // uploadFlat() can refill it later without setting this up again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<void*>(offsetof(FlatVertex, world)));
    // Locations 1-4, the model matrix, stay off: constant identity columns, set at each draw.
    const std::size_t rest[4] = {offsetof(FlatVertex, color), offsetof(FlatVertex, extra), offsetof(FlatVertex, lamps),
                                 offsetof(FlatVertex, moreLamps)};
    for (int i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(5 + i);
        glVertexAttribPointer(5 + i, 4, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<void*>(rest[i]));
    }
    glBindVertexArray(0);
}

void Meshes::upload(Shape shape, const std::vector<Instance>& list) {
    Mesh& m = meshes_[static_cast<int>(shape)];
    // Stored even for an empty list, so that draw() skips the shape instead of repeating the
    // previous instances.
    m.uploaded = static_cast<GLsizei>(list.size());
    if (list.empty()) return;
    if (flatten_) {
        uploadFlat(m, list);
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m.instances);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.size() * sizeof(Instance)), list.data(), GL_STREAM_DRAW);
}

void Meshes::uploadFlat(Mesh& m, const std::vector<Instance>& list) {
    // flat_ is reused between calls, and clearing keeps its memory. It then holds one vertex per
    // instance and list entry: 100 boxes of 36 make 3600.
    flat_.clear();
    flat_.reserve(list.size() * m.triangles.size());
    for (const Instance& in : list)
        for (const Vec3& p : m.triangles)
            flat_.push_back({Vec3(in.model * Vec4(p, 1)), in.color, in.extra, in.lamps, in.moreLamps});
    glBindBuffer(GL_ARRAY_BUFFER, m.flatVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(flat_.size() * sizeof(FlatVertex)), flat_.data(), GL_STREAM_DRAW);
}

int Meshes::draw(Shape shape) {
    Mesh& m = meshes_[static_cast<int>(shape)];
    if (m.uploaded == 0) return 0;
    if (flatten_) {
        glBindVertexArray(m.flatVao);
        static const glm::mat4 identity(1.0f);
        // Constant attribute values belong to the context and not to the vertex array, so other
        // drawing could have changed them. The identity leaves the world positions from
        // uploadFlat() as they are.
        for (int i = 0; i < 4; ++i) glVertexAttrib4fv(1 + i, glm::value_ptr(identity[i]));
        glDrawArrays(GL_TRIANGLES, 0, m.count * m.uploaded);
        glBindVertexArray(0);
        // The return value counts the draw calls made: 1 here, 0 for a shape with nothing
        // uploaded.
        return 1;
    }
    glBindVertexArray(m.vao);
    // The null pointer is an offset of 0 into the index buffer that the vertex array holds; the
    // index type must match the GLushort used in make().
    glDrawElementsInstanced(GL_TRIANGLES, m.count, GL_UNSIGNED_SHORT, nullptr, m.uploaded);
    glBindVertexArray(0);
    return 1;
}

}  // namespace engine
