// engine/render/RenderList.h — what one frame draws, gathered from a scene without touching
// GL (so it is tested headless): the rendering camera's view, the moon and the night air, the
// boxes, spheres, cylinders and planes of every MeshRenderer and Figure as instances, and the
// lamps and signs that light the street at this quality level.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Quality.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Camera;

/// The unit meshes: box and plane 1 m across, sphere and cylinder 1 m wide and high. A capsule
/// is drawn as a cylinder between two spheres, so its ends stay round whatever its length.
enum class Shape {
    Box,
    Sphere,
    Cylinder,
    Plane,
    Count
};
inline constexpr int kShapeCount = static_cast<int>(Shape::Count);

/// How many lamps light one frame at most, and how many of them one instance is lit by: a
/// software rasteriser pays for every lamp on every pixel, so each shape only looks at the
/// few that reach it.
inline constexpr int kMaxLamps = 16;
inline constexpr int kLampSlots = 6;
/// The slot value that names no lamp (the shader keeps a dark lamp there).
inline constexpr float kNoLamp = static_cast<float>(kMaxLamps);

struct Instance {
    glm::mat4 model{1};
    Vec4 color{1};
    Vec4 extra{0};  ///< x: 1 when emissive (lit signs, lamps, windows)
    /// Indices into RenderList::lights of the lamps that reach this shape, strongest first
    /// (slots 0-3, then 4-5); kNoLamp in the slots left over.
    Vec4 lamps{kNoLamp};
    Vec4 moreLamps{kNoLamp};

    float& lampSlot(int k) { return k < 4 ? lamps[k] : moreLamps[k - 4]; }
    float lampSlot(int k) const { return k < 4 ? lamps[k] : moreLamps[k - 4]; }
    /// How many lamps reach it: the slots before the first empty one.
    int lampCount() const {
        int n = 0;
        while (n < kLampSlots && lampSlot(n) != kNoLamp) ++n;
        return n;
    }
};

struct PointLight {
    Vec3 position{0};
    float range = 10;  ///< metres
    Vec3 color{1};     ///< colour × intensity
    /// How strongly its halo glows: dimmed while the halo stands between the camera and a
    /// figure that must stay in sight (a neon sign by the fighter).
    float halo = 1;
    /// The halo's size, metres.
    float haloRadius() const { return range * 0.2f < 0.8f ? 0.8f : (range * 0.2f > 3.0f ? 3.0f : range * 0.2f); }
};

struct RenderView {
    glm::mat4 view{1}, projection{1}, viewProjection{1};
    Vec3 eye{0};
    Vec3 forward{0, 0, 1};
    float nearClip = 0.1f, farClip = 100;
};

struct NightAir {
    Vec3 sunDirection{0.3f, -0.8f, 0.5f};  ///< unit, the way the light travels
    Vec3 sunColor{0.35f, 0.4f, 0.6f};      ///< colour × intensity
    Vec3 ambient{0.12f, 0.13f, 0.2f};
    Vec3 fogColor{0.04f, 0.05f, 0.09f};
    bool hasSun = false;
};

/// A health bar to draw over the 3D view: where above the head (world), how full, its title.
struct BarView {
    Vec3 position{0};
    float fraction = 1;
    std::string title;
};

class RenderList {
public:
    /// How see-through an occluder between the camera and a kept figure becomes.
    static constexpr float kOccluderAlpha = 0.3f;
    /// How far the view may shake on a heavy blow, metres.
    static constexpr float kShakeReach = 0.07f;

    /// Gathers `scene` as seen by its rendering camera on a view `aspect` wide per unit high.
    void gather(const Scene& scene, float aspect, const QualityLevel& quality);

    bool hasCamera = false;
    RenderView view;
    NightAir air;
    /// In the camera's view and within the draw distance.
    std::array<std::vector<Instance>, kShapeCount> visible;
    /// Within the draw distance of the view, in view or not: what casts shadows.
    std::array<std::vector<Instance>, kShapeCount> casters;
    /// The lamps and signs that light their surroundings, nearest to where the camera looks
    /// first, as many as the quality level allows (at most kMaxLamps). Long boxes in view are
    /// cut into pieces when lamps are on, so each piece is lit only by the lamps near it.
    std::vector<PointLight> lights;
    /// Every lamp and sign in view, lighting or not: where halos glow.
    std::vector<PointLight> glowing;
    /// Where each figure in view stands (xyz, the feet) and how wide its shadow patch is (w).
    std::vector<Vec4> blobs;
    /// What stands between the camera and a figure that must stay in sight, drawn after the
    /// rest with its colour's alpha below 1 (the camera is never moved for it).
    std::array<std::vector<Instance>, kShapeCount> translucent;
    /// Health bars in view.
    std::vector<BarView> bars;
    /// How far this frame's view is shaken off the camera, metres (0 when calm).
    Vec3 shakeOffset{0};

    int instanceCount() const;
    /// The camera that shows the scene: rendering, active, the highest depth (first on a tie).
    static const Camera* renderingCamera(const Scene& scene);

private:
    void add(Shape shape, const glm::mat4& model, Vec4 color, bool emissive, const QualityLevel& q);
    /// A box in view, cut into pieces no longer than kPieceLength along each axis.
    void addPieces(const glm::mat4& model, const Instance& inst);
    /// Fills each instance's lamp slots from `lights`.
    void assignLamps();
    /// Orders `list` by its instances' distance from the eye, nearest first or last.
    void sortByDistance(std::vector<Instance>& list, bool nearFirst);
    void addMesh(const class MeshRenderer& mesh, const QualityLevel& q);
    void addFigure(const class Figure& figure, const QualityLevel& q);
    void addSpark(const class Figure& figure, const glm::mat4& world, const QualityLevel& q);
    void addRing(const class GroundRing& ring, const QualityLevel& q);
    void addBar(const class HealthBar& bar);
    void findSightLines(const Scene& scene);
    Vec3 shakeFrom(const Scene& scene) const;
    bool blocksSight(const glm::mat4& model) const;
    bool sphereBlocksSight(Vec3 centre, float radius) const;
    /// The fade of an occluder, eased a step each frame toward see-through or solid.
    float fadeFor(const void* key, bool blocking);
    void addLight(const class Light& light, const QualityLevel& q, std::vector<PointLight>& points);
    bool inView(Vec3 centre, float radius) const;

    std::array<Vec4, 6> planes_{};
    std::set<std::string, std::less<>> reported_;  // unknown shape names, told once
    struct Segment {
        Vec3 from, to;
        const void* owner;
    };
    std::vector<Segment> sight_;                        // camera to each kept figure
    std::vector<std::pair<float, std::size_t>> order_;  // sorting scratch: distance, index
    std::vector<Instance> sorted_;
    std::map<const void*, float> fade_, fadeNext_;  // occluders' alpha, by component
    float alpha_ = 1;                               // the alpha of what is being added
};

}  // namespace engine
