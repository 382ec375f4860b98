#include "engine/render/RenderList.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Figure.h"
#include "engine/render/GroundRing.h"
#include "engine/render/HealthBar.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far ahead of the camera the lamps are ranked from: the fight happens there.
constexpr float kFocusAhead = 10;
/// A sight line stops this short of the kept figure, so what it holds or stands on never fades.
constexpr float kSightMargin = 0.4f;
/// Where the sight lines end on a kept figure, as fractions of its height (up) and of its
/// height times bulk (sideways, in the camera's right): feet to crown and both shoulders, so a
/// sign or an awning hiding only its head or its legs fades too.
struct SightPoint {
    float up, side;
};
constexpr SightPoint kSightPoints[] = {{0.08f, 0}, {0.35f, 0}, {0.6f, 0}, {0.92f, 0}, {0.75f, -0.16f}, {0.75f, 0.16f}};
/// Flat shapes (a sign's face, a plane) still block sight: each side is at least this thick.
constexpr float kThinnest = 0.02f;
/// An occluder's alpha moves this much a frame: about a sixth of a second to fade.
constexpr float kFadeStep = 0.12f;
/// Shakes of figures farther than this from the camera are not felt.
constexpr float kShakeDistance = 15;
/// Shapes whose top is no higher than this, metres, cast no shadow worth a texel.
constexpr float kFlatOnTheGround = 0.05f;
/// Boxes lit by lamps are cut into pieces this long at most (a lamp reaches 7 to 12 m)...
constexpr float kPieceLength = 8;
/// ...and into this many pieces at most along one axis.
constexpr int kMostPieces = 16;

/// Whether the segment a..b meets the unit cube centred at the origin (slab test).
bool segmentMeetsUnitCube(Vec3 a, Vec3 b) {
    // t0..t1 is the part of the segment inside all slabs tested so far; starting from 0..1 keeps
    // out hits beyond its ends. From (-2,0,0) to (2,0,0) the x slab leaves 0.375..0.625 and the
    // other two cut nothing, so it meets the cube.
    float t0 = 0, t1 = 1;
    const Vec3 d = b - a;
    for (int i = 0; i < 3; ++i) {
        // Almost parallel to this pair of faces: dividing by d[i] would blow up, and the segment
        // is either between them all along or never.
        if (std::abs(d[i]) < 1e-9f) {
            if (a[i] < -0.5f || a[i] > 0.5f) return false;
            continue;
        }
        float ta = (-0.5f - a[i]) / d[i], tb = (0.5f - a[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return false;
    }
    return true;
}

bool drawn(const GameObject& o) { return !o.destroyed() && o.activeInHierarchy(); }

/// Half the diagonal of the unit cube under `m`: a sphere that holds the shape.
float boundingRadius(const glm::mat4& m) {
    // The first three columns are the cube's edges after the transform. With perpendicular edges
    // of 3, 4 and 12 m the radius is 0.5 × 13 = 6.5 m.
    return 0.5f * std::sqrt(glm::dot(Vec3(m[0]), Vec3(m[0])) + glm::dot(Vec3(m[1]), Vec3(m[1])) +
                            glm::dot(Vec3(m[2]), Vec3(m[2])));
}

/// How strongly a lamp lights the nearest point of the box `m` (the unit cube under it): its
/// fall-off there times its brightness; 0 when it does not reach the box.
float lampReach(const PointLight& lamp, const glm::mat4& m) {
    const Vec3 centre{m[3]};
    const Vec3 d = lamp.position - centre;
    Vec3 nearest = centre;
    for (int k = 0; k < 3; ++k) {
        const Vec3 axis{m[k]};
        const float length = glm::length(axis);
        if (length < 1e-6f) continue;
        const Vec3 unit = axis / length;
        nearest += unit * std::clamp(glm::dot(d, unit), -0.5f * length, 0.5f * length);
    }
    const Vec3 gap = lamp.position - nearest;
    const float share = 1 - glm::dot(gap, gap) / (lamp.range * lamp.range);
    if (share <= 0) return 0;
    return share * share * (glm::length(lamp.color) + 1e-6f);
}

}  // namespace

// Null when no active object has a rendering camera; gather then leaves its lists empty.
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
    for (auto& l : translucent) l.clear();
    bars.clear();
    air = NightAir{};

    const Camera* camera = renderingCamera(scene);
    hasCamera = camera != nullptr;
    if (!camera) return;

    const Transform& t = camera->transform();
    shakeOffset = t.rotation() * shakeFrom(scene);  // the camera stays put; only the view shakes
    view.eye = t.position() + shakeOffset;
    view.forward = t.forward();
    view.nearClip = std::max(camera->nearClip, 0.01f);
    view.farClip = std::max(std::min(camera->farClip, q.drawDistance), view.nearClip + 1);
    view.view = glm::inverse(glm::translate(glm::mat4(1), view.eye) * glm::mat4_cast(t.rotation()));
    // x right, y up, z forward: the engine's left-handed frame maps straight to the screen.
    view.projection = glm::perspectiveLH_NO(glm::radians(camera->verticalFieldOfView(aspect)),
                                            std::max(aspect, 0.01f), view.nearClip, view.farClip);
    view.viewProjection = view.projection * view.view;
    const glm::mat4 m = glm::transpose(view.viewProjection);
    planes_ = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& p : planes_) p /= glm::length(Vec3(p));

    findSightLines(scene);
    fadeNext_.clear();
    std::vector<PointLight> points;
    for (const auto& o : scene.objects()) {
        if (!drawn(*o)) continue;
        for (const auto& c : o->components()) {
            if (c->destroyed()) continue;
            if (auto* mesh = dynamic_cast<const MeshRenderer*>(c.get())) addMesh(*mesh, q);
            else if (auto* fig = dynamic_cast<const Figure*>(c.get())) addFigure(*fig, q);
            else if (auto* light = dynamic_cast<const Light*>(c.get())) addLight(*light, q, points);
            else if (auto* ring = dynamic_cast<const GroundRing*>(c.get())) addRing(*ring, q);
            else if (auto* bar = dynamic_cast<const HealthBar*>(c.get())) addBar(*bar);
        }
    }
    fade_.swap(fadeNext_);  // what was not seen this frame starts solid when seen again

    // Nearest first, so the depth test spares the far walls most of their shading.
    for (auto& list : visible) sortByDistance(list, true);
    // See-through ones far to near, so each blends over what lies behind it.
    for (auto& list : translucent) sortByDistance(list, false);

    const Vec3 focus = view.eye + view.forward * kFocusAhead;
    std::stable_sort(points.begin(), points.end(), [&](const PointLight& a, const PointLight& b) {
        return glm::distance(a.position, focus) < glm::distance(b.position, focus);
    });
    glowing = points;
    points.resize(std::min<std::size_t>(points.size(), static_cast<std::size_t>(std::clamp(q.lampLights, 0, kMaxLamps))));
    lights = std::move(points);
    assignLamps();
}

void RenderList::sortByDistance(std::vector<Instance>& list, bool nearFirst) {
    // Each distance worked out once, not twice a comparison; the order is the one the same
    // comparisons would give the instances themselves.
    order_.clear();
    for (std::size_t i = 0; i < list.size(); ++i) order_.push_back({glm::distance(Vec3(list[i].model[3]), view.eye), i});
    std::sort(order_.begin(), order_.end(), [nearFirst](const auto& a, const auto& b) { return nearFirst ? a.first < b.first : a.first > b.first; });
    sorted_.clear();
    for (const auto& [d, i] : order_) sorted_.push_back(list[i]);
    list.swap(sorted_);
}

void RenderList::assignLamps() {
    if (lights.empty()) return;
    std::array<std::pair<float, int>, kMaxLamps> reach{};
    auto fill = [&](Instance& inst) {
        int n = 0;
        for (int i = 0; i < static_cast<int>(lights.size()); ++i)
            if (const float r = lampReach(lights[i], inst.model); r > 0) reach[n++] = {r, i};
        std::sort(reach.begin(), reach.begin() + n, [](auto& a, auto& b) { return a.first > b.first; });
        for (int k = 0; k < kLampSlots; ++k) inst.lampSlot(k) = k < n ? static_cast<float>(reach[k].second) : kNoLamp;
    };
    for (auto& list : visible)
        for (Instance& inst : list) fill(inst);
    for (auto& list : translucent)
        for (Instance& inst : list) fill(inst);
}

// A sphere is rejected only when it lies wholly outside one plane. Near a corner of the view this
// may keep a sphere that is out of sight, but it does not drop one that reaches into it.
bool RenderList::inView(Vec3 c, float r) const {
    for (const Vec4& p : planes_)
        if (glm::dot(Vec3(p), c) + p.w < -r) return false;
    return true;
}

void RenderList::add(Shape shape, const glm::mat4& model, Vec4 color, bool emissive, const QualityLevel& q) {
    const Vec3 centre{model[3]};
    const float radius = boundingRadius(model);
    if (glm::distance(centre, view.eye) - radius > q.drawDistance) return;
    Instance inst{model, color, {emissive ? 1.0f : 0.0f, 0, 0, 0}};
    // What lies flat on the ground (the street, its paint) shades nothing but itself: leaving
    // it out of the moon's map spares the fill of the whole map.
    const float top = centre.y + 0.5f * (std::abs(model[0].y) + std::abs(model[1].y) + std::abs(model[2].y));
    if (top > kFlatOnTheGround) casters[static_cast<int>(shape)].push_back(inst);
    if (!inView(centre, radius)) return;
    if (alpha_ < 0.999f) {
        inst.color.a *= alpha_;
        translucent[static_cast<int>(shape)].push_back(inst);
    } else if (shape == Shape::Box && q.lampLights > 0) {
        addPieces(model, inst);  // pieces see-through would show their inner faces: opaque only
    } else {
        visible[static_cast<int>(shape)].push_back(inst);
    }
}

void RenderList::addPieces(const glm::mat4& model, const Instance& inst) {
    std::array<int, 3> cuts{};
    for (int k = 0; k < 3; ++k)
        cuts[k] = std::clamp(static_cast<int>(std::ceil(glm::length(Vec3(model[k])) / kPieceLength)), 1, kMostPieces);
    auto& boxes = visible[static_cast<int>(Shape::Box)];
    if (cuts == std::array<int, 3>{1, 1, 1}) {
        boxes.push_back(inst);
        return;
    }
    const Vec3 size{1.0f / static_cast<float>(cuts[0]), 1.0f / static_cast<float>(cuts[1]), 1.0f / static_cast<float>(cuts[2])};
    for (int i = 0; i < cuts[0]; ++i)
        for (int j = 0; j < cuts[1]; ++j)
            for (int k = 0; k < cuts[2]; ++k) {
                const Vec3 at = (Vec3{static_cast<float>(i), static_cast<float>(j), static_cast<float>(k)} + 0.5f) * size - 0.5f;
                Instance piece = inst;
                piece.model = glm::scale(glm::translate(model, at), size);
                if (inView(Vec3(piece.model[3]), boundingRadius(piece.model))) boxes.push_back(piece);
            }
}

void RenderList::findSightLines(const Scene& scene) {
    sight_.clear();
    for (const auto& o : scene.objects()) {
        if (!drawn(*o)) continue;
        for (const Figure* f : o->getComponents<Figure>()) {
            if (!f->keepInSight) continue;
            const glm::mat4 world = f->transform().worldMatrix();
            const Vec3 right = glm::normalize(glm::cross(Vec3{0, 1, 0}, view.forward) + Vec3{1e-6f, 0, 0});
            for (const SightPoint& k : kSightPoints) {
                const Vec3 target =
                    Vec3{world * Vec4(0, f->height * k.up, 0, 1)} + right * (f->height * f->bulk * k.side);
                const Vec3 along = target - view.eye;
                const float d = glm::length(along);
                if (d <= kSightMargin) continue;
                sight_.push_back({view.eye, target - along * (kSightMargin / d), f});
            }
        }
    }
}

bool RenderList::blocksSight(const glm::mat4& model) const {
    if (sight_.empty()) return false;
    // A ball around the box first: most shapes are nowhere near a line of sight, and the
    // ball spares them the inverse. Its radius holds every corner, whatever the shear.
    const float reach = 0.5f * (glm::length(Vec3(model[0])) + glm::length(Vec3(model[1])) + glm::length(Vec3(model[2])));
    if (!sphereBlocksSight(Vec3(model[3]), reach * 1.001f + 1e-4f)) return false;
    if (std::abs(glm::determinant(model)) < 1e-12f) return false;
    const glm::mat4 inv = glm::inverse(model);
    for (const Segment& s : sight_)
        if (segmentMeetsUnitCube(Vec3(inv * Vec4(s.from, 1)), Vec3(inv * Vec4(s.to, 1)))) return true;
    return false;
}

bool RenderList::sphereBlocksSight(Vec3 centre, float radius) const {
    for (const Segment& s : sight_) {
        const Vec3 d = s.to - s.from;
        const float t = std::clamp(glm::dot(centre - s.from, d) / std::max(glm::dot(d, d), 1e-9f), 0.0f, 1.0f);
        if (glm::distance(s.from + d * t, centre) < radius) return true;
    }
    return false;
}

// Reads last frame's map and writes this frame's, so it must run once per component and frame. A
// blocking wall goes 1, 0.88, 0.76, 0.64, 0.52, 0.4, 0.3, then stays at 0.3. Entries that are
// solid again are not stored, which keeps the map small.
float RenderList::fadeFor(const void* key, bool blocking) {
    auto it = fade_.find(key);
    const float before = it == fade_.end() ? 1.0f : it->second;
    const float goal = blocking ? kOccluderAlpha : 1.0f;
    const float now = before < goal ? std::min(goal, before + kFadeStep) : std::max(goal, before - kFadeStep);
    if (now < 0.999f) fadeNext_[key] = now;
    return now;
}

Vec3 RenderList::shakeFrom(const Scene& scene) const {
    float strongest = 0;
    // Uses the camera without a null test, so call this only once gather has found one. Distances
    // are taken from the camera's own position because view.eye is not set for this frame yet.
    const Camera* camera = renderingCamera(scene);
    for (const auto& o : scene.objects()) {
        if (!drawn(*o)) continue;
        for (const Figure* f : o->getComponents<Figure>())
            if (f->shake() > strongest &&
                glm::distance(f->transform().position(), camera->transform().position()) < kShakeDistance)
                strongest = f->shake();
    }
    if (strongest <= 0) return Vec3{0};
    // A quick jolt that dies away: the phase runs with the shake itself, so a still picture
    // of the same moment is the same picture.
    const float a = kShakeReach * strongest * strongest;
    // Squaring makes weak shakes fade quickly: a strength of 1 reaches 7 cm, 0.5 under 2 cm.
    return {a * std::sin(strongest * 61.0f), a * 0.7f * std::cos(strongest * 47.0f), 0};
}

void RenderList::addMesh(const MeshRenderer& mesh, const QualityLevel& q) {
    const glm::mat4 base = glm::translate(mesh.transform().worldMatrix(), mesh.offset);
    const Vec3 s = mesh.size;
    alpha_ = fadeFor(&mesh, blocksSight(glm::scale(base, glm::max(s, Vec3{kThinnest}))));
    struct Solid {  // back to solid for whatever comes next
        float& a;
        ~Solid() { a = 1; }
    } solid{alpha_};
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
        warningLog("MeshRenderer on " + mesh.gameObject().name + ": unknown shape '" + mesh.shape +
                   "' (box, sphere, capsule, cylinder or plane); not drawn");
    }
}

void RenderList::addFigure(const Figure& figure, const QualityLevel& q) {
    const glm::mat4 world = figure.transform().worldMatrix();
    const Vec3 feet{world[3]};
    const float height = figure.height * figure.transform().lossyScale().y;
    // Patches are gathered at every quality level; blobShadows is not looked at here. A figure 1.8
    // m high with a bulk of 1 gets 0.54.
    if (glm::distance(feet, view.eye) - height < q.drawDistance && inView(feet + Vec3{0, height * 0.5f, 0}, height))
        blobs.emplace_back(feet, 0.3f * height * std::max(figure.bulk, 0.8f));
    const FigureBody& body = figure.body();
    bool blocking = false;
    // One blocking part is enough to fade the whole body, so the search stops there. Figures kept
    // in sight skip it and stay solid.
    for (int i = 0; i < body.count && !figure.keepInSight && !blocking; ++i)
        blocking = blocksSight(glm::scale(world * body.parts[i].placement, body.parts[i].size));
    alpha_ = figure.keepInSight ? 1.0f : fadeFor(&figure, blocking);
    // A hit turns the whole body white for a moment, bright enough to read in the dark.
    const float flash = figure.flash();
    for (int i = 0; i < body.count; ++i) {
        const BodyPart& part = body.parts[i];
        const Vec4 color = flash > 0 ? glm::mix(part.color, Vec4{1, 1, 1, part.color.a}, 0.85f * flash) : part.color;
        add(Shape::Box, glm::scale(world * part.placement, part.size), color, flash > 0.35f, q);
    }
    // Reset before the spark, so that its chips stay solid even when the body is see-through.
    alpha_ = 1;
    addSpark(figure, world, q);
}

// Bright chips flying out from the chest, on the side the figure faces (it faces who hit it).
void RenderList::addSpark(const Figure& figure, const glm::mat4& world, const QualityLevel& q) {
    constexpr float kSparkSeconds = 0.2f;
    const float t = figure.sinceHit();
    // Outside the first 0.2 s after a hit, negative times included, there is nothing to draw.
    if (t < 0 || t > kSparkSeconds) return;
    const float H = figure.height;
    const glm::mat4 at = glm::translate(world, {0, 0.62f * H, 0.16f * H});
    // Runs from 0 to 1 over the spark's life: chips shrink from 0.09 to 0.02 while their offset
    // factor grows from 0.05 to 0.5.
    const float k = t / kSparkSeconds;
    const float size = 0.07f * (1 - k) + 0.02f;
    for (int i = 0; i < 8; ++i) {
        const float a = glm::radians(45.0f * static_cast<float>(i) + 20.0f);
        const Vec3 dir{std::cos(a), std::sin(a), 0.35f};
        const glm::mat4 m = glm::rotate(glm::translate(at, dir * (0.05f + 0.45f * k)), a, Vec3{0, 0, 1});
        add(Shape::Box, glm::scale(m, {size * 2.2f, size, size}), Vec4{1, 0.9f - 0.4f * k, 0.5f - 0.4f * k, 1}, true, q);
    }
    add(Shape::Sphere, glm::scale(at, Vec3{0.22f * (1 - k) + 0.05f}), Vec4{1, 1, 0.85f, 1}, true, q);
}

void RenderList::addRing(const GroundRing& ring, const QualityLevel& q) {
    if (!ring.shown()) return;
    const Vec3 centre = ring.transform().transformPoint(ring.offset);
    // Just over the ground under the ring's centre; an offset up lifts it over a kerb.
    const Vec3 ground{centre.x, std::max(centre.y, 0.0f) + 0.03f, centre.z};
    const float r = ring.radius * ring.pulse();
    const Vec4 color = ring.color * Vec4{ring.pulse(), ring.pulse(), ring.pulse(), 1};
    constexpr int kPieces = 14;
    for (int i = 0; i < kPieces; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kPieces;
        glm::mat4 m = glm::translate(glm::mat4(1), ground + Vec3{std::sin(a) * r, 0, std::cos(a) * r});
        m = glm::rotate(m, a, Vec3{0, 1, 0});
        add(Shape::Box, glm::scale(m, {glm::two_pi<float>() * r / kPieces * 0.75f, 0.04f, 0.11f}), color, true, q);
    }
}

void RenderList::addBar(const HealthBar& bar) {
    if (!bar.shown()) return;
    const Vec3 at = bar.transform().position() + Vec3{0, bar.height, 0};
    // The 40 m limit holds at every quality level, independent of the draw distance.
    if (!inView(at, 0.5f) || glm::distance(at, view.eye) > 40) return;
    bars.push_back({at, bar.fraction(), bar.title});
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
    PointLight p{light.transform().position(), std::max(light.range, 0.01f), color};
    if (glm::distance(p.position, view.eye) - p.range > q.drawDistance) return;
    if (!inView(p.position, p.range)) return;
    p.halo = fadeFor(&light, sphereBlocksSight(p.position, p.haloRadius()));
    points.push_back(p);
}

}  // namespace engine
