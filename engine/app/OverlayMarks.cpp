/*
 * Registers three painters that read the scene and append lines, dots, texts and rings to the
 * overlay. They share one walk over the objects, which passes by destroyed and inactive ones, so a
 * mark goes away with its object.
 */
#include "engine/app/OverlayMarks.h"

#include "engine/anim/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

constexpr Vec4 kRay{1, 0.95f, 0.3f, 0.9f};
constexpr Vec4 kHit{1, 0.25f, 0.2f, 1};
constexpr Vec4 kVolume{0.4f, 0.9f, 1, 0.7f};
constexpr Vec4 kState{1, 1, 1, 1};
constexpr float kRayShown = 12;     // m of a ray that hits nothing
constexpr float kAboveHead = 2.3f;  // m

template <class T, class F>
void forEach(Scene& s, F&& f) {
    for (const auto& o : s.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        for (T* c : o->getComponents<T>()) f(*o, *c);
    }
}

void eyes(Runtime& rt, Overlay& ov) {
    forEach<Camera>(rt.scene(), [&](GameObject& o, Camera& cam) {
        // Seen from the camera itself, its centre ray would be a mere point.
        if (cam.rendering) return;
        const Vec3 from = o.transform().position();
        const RaycastHit hit = raycastFromCentre(cam);
        // A miss still draws a line, 12 m straight ahead, but gets no dot at its end.
        const Vec3 to = hit ? hit.point : from + o.transform().forward() * kRayShown;
        ov.lines.push_back({from, to, kRay});
        if (hit) ov.dots.push_back({hit.point, kHit});
    });
}

void states(Runtime& rt, Overlay& ov) {
    forEach<Animator>(rt.scene(), [&](GameObject& o, Animator& a) {
        ov.texts.push_back({o.transform().position() + Vec3{0, kAboveHead, 0}, a.currentStateName(), kState});
    });
}

void box(Overlay& ov, const Transform& t, Vec3 centre, Vec3 size) {
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the side on x, y and z: i = 5 (binary 101) is +x, -y, +z.
        const Vec3 local = centre + Vec3{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f} * size;
        // Scale first, then rotation, then position; scaling after the rotation would skew a
        // turned box.
        corners[i] = t.position() + t.rotation() * (local * t.lossyScale());
    }
    // Corners whose numbers differ in one bit share an edge. Drawing only from the clear bit to
    // the set one gives each of the 12 edges once: corner 0 starts three, corner 7 none.
    for (int i = 0; i < 8; ++i)
        for (int bit : {1, 2, 4})
            if (!(i & bit)) ov.lines.push_back({corners[i], corners[i | bit], kVolume});
}

void sensing(Runtime& rt, Overlay& ov) {
    forEach<Collider>(rt.scene(), [&](GameObject& o, Collider& c) {
        if (!c.isTrigger()) return;
        const Transform& t = o.transform();
        const Vec3 centre = t.position() + t.rotation() * c.center;
        if (auto* s = dynamic_cast<SphereCollider*>(&c)) {
            for (Vec3 axis : {Vec3{0, 1, 0}, Vec3{1, 0, 0}, Vec3{0, 0, 1}}) ov.rings.push_back({centre, s->radius, axis, kVolume});
        } else if (auto* b = dynamic_cast<BoxCollider*>(&c)) {
            // box() applies the transform itself, so it gets the local centre, not the world one
            // computed above.
            box(ov, t, c.center, b->size);
        } else if (auto* k = dynamic_cast<CapsuleCollider*>(&c)) {
            // Distance from the middle to each cap's centre: height 1.8 and radius 0.3 give 0.6. A
            // capsule shorter than its diameter gives 0, and the two rings coincide.
            const float half = std::max(k->height * 0.5f - k->radius, 0.0f);
            for (float y : {-half, half}) ov.rings.push_back({centre + Vec3{0, y, 0}, k->radius, {0, 1, 0}, kVolume});
        }
    });
}

}  // namespace

void registerOverlayMarks(Overlay& overlay) {
    overlay.addPainter("eyes", eyes);
    overlay.addPainter("states", states);
    overlay.addPainter("sensing", sensing);
}

}  // namespace engine
