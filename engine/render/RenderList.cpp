#include "engine/render/RenderList.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Figure.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far ahead of the camera the lamps are ranked from: the fight happens there.
constexpr float kFocusAhead = 10;

bool drawn(const GameObject& o) { return !o.destroyed() && o.activeInHierarchy(); }

/// Half the diagonal of the unit cube under `m`: a sphere that holds the shape.
float boundingRadius(const glm::mat4& m) {
    return 0.5f * std::sqrt(glm::dot(Vec3(m[0]), Vec3(m[0])) + glm::dot(Vec3(m[1]), Vec3(m[1])) +
                            glm::dot(Vec3(m[2]), Vec3(m[2])));
}

} // namespace

const Camera* RenderList::renderingCamera(const Scene& scene) {
    const Camera* best = nullptr;
    for (const auto& o : scene.objects()) {
        if (!drawn(*o)) continue;
        for (const Camera* c : o->getComponents<Camera>())
            if (c->rendering && (!best || c->depth > best->depth)) best = c;
    }
    return best;
}

int RenderList::instanceCount() const {
    int n = 0;
    for (const auto& list : visible) n += static_cast<int>(list.size());
    return n;
}

void RenderList::gather(const Scene& scene, float aspect, const QualityLevel& q) {
    for (auto& l : visible) l.clear();
    for (auto& l : casters) l.clear();
    lights.clear();
    glowing.clear();
    blobs.clear();
    air = NightAir{};

    const Camera* camera = renderingCamera(scene);
    hasCamera = camera != nullptr;
    if (!camera) return;

    const Transform& t = camera->transform();
    view.eye = t.position();
    view.forward = t.forward();
    view.nearClip = std::max(camera->nearClip, 0.01f);
    view.farClip = std::max(std::min(camera->farClip, q.drawDistance), view.nearClip + 1);
    view.view = glm::inverse(glm::translate(glm::mat4(1), view.eye) * glm::mat4_cast(t.rotation()));
    // x right, y up, z forward: the engine's left-handed frame maps straight to the screen.
    view.projection = glm::perspectiveLH_NO(glm::radians(std::clamp(camera->fieldOfView, 1.0f, 170.0f)),
                                            std::max(aspect, 0.01f), view.nearClip, view.farClip);
    view.viewProjection = view.projection * view.view;
    const glm::mat4 m = glm::transpose(view.viewProjection);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& p : planes_) p /= glm::length(Vec3(p));

    std::vector<PointLight> points;
    for (const auto& o : scene.objects()) {
        if (!drawn(*o)) continue;
        for (const auto& c : o->components()) {
            if (c->destroyed()) continue;
            if (auto* mesh = dynamic_cast<const MeshRenderer*>(c.get())) addMesh(*mesh, q);
            else if (auto* fig = dynamic_cast<const Figure*>(c.get())) addFigure(*fig, q);
            else if (auto* light = dynamic_cast<const Light*>(c.get())) addLight(*light, q, points);
        }
    }

    // Nearest first, so the depth test spares the far walls most of their shading.
    for (auto& list : visible)
        std::sort(list.begin(), list.end(), [&](const Instance& a, const Instance& b) {
            return glm::distance(Vec3(a.model[3]), view.eye) < glm::distance(Vec3(b.model[3]), view.eye);
        });

    const Vec3 focus = view.eye + view.forward * kFocusAhead;
    std::stable_sort(points.begin(), points.end(), [&](const PointLight& a, const PointLight& b) {
        return glm::distance(a.position, focus) < glm::distance(b.position, focus);
    });
    glowing = points;
    points.resize(std::min<std::size_t>(points.size(), static_cast<std::size_t>(std::max(q.lampLights, 0))));
    lights = std::move(points);
}

bool RenderList::inView(Vec3 c, float r) const {
    for (const Vec4& p : planes_)
        if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
}

void RenderList::add(Shape shape, const glm::mat4& model, Vec4 color, bool emissive, const QualityLevel& q) {
    const Vec3 centre{model[3]};
    const float radius = boundingRadius(model);
    if (glm::distance(centre, view.eye) - radius > q.drawDistance) return;
    const Instance inst{model, color, {emissive ? 1.0f : 0.0f, 0, 0, 0}};
    casters[static_cast<int>(shape)].push_back(inst);
    if (inView(centre, radius)) visible[static_cast<int>(shape)].push_back(inst);
}

void RenderList::addMesh(const MeshRenderer& mesh, const QualityLevel& q) {
    const glm::mat4 base = glm::translate(mesh.transform().worldMatrix(), mesh.offset);
    const Vec3 s = mesh.size;
    if (mesh.shape == "box") add(Shape::Box, glm::scale(base, s), mesh.color, mesh.emissive, q);
    else if (mesh.shape == "sphere") add(Shape::Sphere, glm::scale(base, s), mesh.color, mesh.emissive, q);
    else if (mesh.shape == "cylinder") add(Shape::Cylinder, glm::scale(base, s), mesh.color, mesh.emissive, q);
    else if (mesh.shape == "plane") add(Shape::Plane, glm::scale(base, s), mesh.color, mesh.emissive, q);
    else if (mesh.shape == "capsule") {
        // size: (width, height end to end, depth); the ends are half-spheres of the width.
        const float end = 0.5f * (s.x + s.z);
        const float middle = std::max(s.y - end, 0.0f);
        add(Shape::Cylinder, glm::scale(base, {s.x, middle, s.z}), mesh.color, mesh.emissive, q);
        for (float side : {-0.5f, 0.5f})
            add(Shape::Sphere, glm::scale(glm::translate(base, {0, side * middle, 0}), {s.x, std::min(end, s.y), s.z}),
                mesh.color, mesh.emissive, q);
    } else if (reported_.insert(mesh.shape).second) {
        debugLog("MeshRenderer on " + mesh.gameObject().name + ": unknown shape '" + mesh.shape +
                 "' (box, sphere, capsule, cylinder or plane); not drawn");
    }
}

void RenderList::addFigure(const Figure& figure, const QualityLevel& q) {
    const glm::mat4 world = figure.transform().worldMatrix();
    const Vec3 feet{world[3]};
    const float height = figure.height * figure.transform().lossyScale().y;
    if (glm::distance(feet, view.eye) - height < q.drawDistance && inView(feet + Vec3{0, height * 0.5f, 0}, height))
        blobs.emplace_back(feet, 0.3f * height * std::max(figure.bulk, 0.8f));
    const FigureBody& body = figure.body();
    for (int i = 0; i < body.count; ++i) {
        const BodyPart& part = body.parts[i];
        add(Shape::Box, glm::scale(world * part.placement, part.size), part.color, false, q);
    }
}

void RenderList::addLight(const Light& light, const QualityLevel& q, std::vector<PointLight>& points) {
    const Vec3 color = Vec3(light.color) * std::max(light.intensity, 0.0f);
    if (light.directional()) {
        if (air.hasSun) return;  // one moon: the first
        air.hasSun = true;
        air.sunDirection = glm::normalize(light.transform().forward());
        air.sunColor = color;
        air.ambient = Vec3(light.ambient);
        air.fogColor = Vec3(light.fogColor);
        return;
    }
    const PointLight p{light.transform().position(), std::max(light.range, 0.01f), color};
    if (glm::distance(p.position, view.eye) - p.range > q.drawDistance) return;
    if (!inView(p.position, p.range)) return;
    points.push_back(p);
}

} // namespace engine
