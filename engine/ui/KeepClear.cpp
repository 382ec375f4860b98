/*
 * Finds a shift that takes a group's box off other boxes and back onto the canvas, then applies it
 * to the group's local position. Callers gather the obstacles with pressableBoxesOutside, and
 * keepClear measures the group once and works on copies of that box. Each round adds the pushes
 * from apartShift and insideShift to a running total in canvas units. The transform is written
 * once, at the end, so no intermediate position reaches the scene.
 */
#include "engine/ui/KeepClear.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasOrder.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kGap = 6;           // canvas units kept between a group and what it was pushed off
constexpr int kRounds = 8;          // pushes settle in two or three; a boxed-in group stops here
constexpr float kTouching = 0.01f;  // canvas units of overlap that are only rounding

CanvasRect unite(const CanvasRect& a, const CanvasRect& b) {
    const Vec2 lo = glm::min(a.centre - a.size * 0.5f, b.centre - b.size * 0.5f);
    const Vec2 hi = glm::max(a.centre + a.size * 0.5f, b.centre + b.size * 0.5f);
    CanvasRect r;
    r.centre = (lo + hi) * 0.5f;
    r.size = hi - lo;
    return r;
}

// The group's own transform counts as within it, since the walk up the parents starts at `t`
// itself.
bool within(const Transform& t, const Transform& group) {
    for (const Transform* at = &t; at; at = at->parent())
        if (at == &group) return true;
    return false;
}

// An inactive object ends the descent, so its children add nothing. Widgets with an empty
// rectangle are skipped, as their centre would stretch the box.
void addShown(const Transform& t, std::optional<CanvasRect>& box) {
    if (!t.gameObject().activeInHierarchy()) return;
    for (auto& c : t.gameObject().components())
        if (auto* w = dynamic_cast<const Widget*>(c.get()); w && !w->destroyed())
            if (const CanvasRect r = w->shownRect(); r.size.x > 0 && r.size.y > 0) box = box ? unite(*box, r) : r;
    for (const Transform* child : t.children()) addShown(*child, box);
}

}  // namespace

std::optional<CanvasRect> groupBox(const Transform& group) {
    std::optional<CanvasRect> box;
    addShown(group, box);
    return box;
}

std::vector<CanvasRect> pressableBoxesOutside(const Scene& scene, const std::vector<const Transform*>& groups) {
    std::vector<CanvasRect> out;
    for (GameObject* o : canvasOrder(scene)) {
        if (std::any_of(groups.begin(), groups.end(), [&](const Transform* g) { return g && within(o->transform(), *g); })) continue;
        for (auto& c : o->components())
            if (auto* w = dynamic_cast<const Widget*>(c.get()); w && !w->destroyed() && w->pressable())
                out.push_back(w->shownRect());
    }
    return out;
}

// Each axis is settled alone. On a canvas 1000 wide, a box 100 wide centred at 20 starts at -30
// and moves by 30; one as wide as the canvas or wider is centred.
Vec2 insideShift(const CanvasRect& box, Vec2 canvas) {
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float lo = box.centre[axis] - box.size[axis] * 0.5f, hi = box.centre[axis] + box.size[axis] * 0.5f;
        if (box.size[axis] >= canvas[axis]) shift[axis] = canvas[axis] * 0.5f - box.centre[axis];
        else if (lo < 0) shift[axis] = -lo;
        else if (hi > canvas[axis]) shift[axis] = canvas[axis] - hi;
    }
    return shift;
}

// Pushes along the axis with the smaller overlap. Boxes 40 square at (100, 50) and (130, 50)
// overlap by 10 across and 40 down, so the first moves by -(10 + 6) = -16 in x, leaving the gap of
// 6.
Vec2 apartShift(const CanvasRect& box, const CanvasRect& other) {
    const Vec2 d = box.centre - other.centre;
    const Vec2 overlap = (box.size + other.size) * 0.5f - glm::abs(d);
    if (overlap.x <= kTouching || overlap.y <= kTouching) return Vec2{0};
    const int axis = overlap.x < overlap.y ? 0 : 1;
    Vec2 shift{0};
    shift[axis] = (d[axis] < 0 ? -1.0f : 1.0f) * (overlap[axis] + kGap);
    return shift;
}

bool keepClear(Transform& group, const std::vector<CanvasRect>& others, Vec2 canvas) {
    std::optional<CanvasRect> box = groupBox(group);
    if (!box) return true;
    Vec2 total{0};
    for (int round = 0; round < kRounds; ++round) {
        Vec2 step{0};
        for (const CanvasRect& o : others) {
            // Each obstacle is tested against the box as already pushed by those before it, so one
            // push can answer several overlaps.
            CanvasRect moved = *box;
            moved.centre += total + step;
            step += apartShift(moved, o);
        }
        CanvasRect moved = *box;
        moved.centre += total + step;
        step += insideShift(moved, canvas);
        if (step == Vec2{0}) break;
        total += step;
    }
    CanvasRect last = *box;
    last.centre += total;
    total += insideShift(last, canvas);  // on the screen above all
    last.centre = box->centre + total;
    // Checked again at the final place, because the last move onto the canvas may have put the
    // group back over an obstacle.
    const bool clear = std::none_of(others.begin(), others.end(), [&](const CanvasRect& o) { return apartShift(last, o) != Vec2{0}; });
    if (total == Vec2{0}) return clear && glm::length(insideShift(last, canvas)) <= kTouching;
    // Canvas units back to the group's local units: the Anchor's hand factor and the parents' scale.
    const Vec3 parentScale = group.parent() ? group.parent()->lossyScale() : Vec3{1};
    const float hand = physicalFactor(group);
    const Vec3 p = group.localPosition();
    // Dividing undoes the scaling between local and canvas units: 30 canvas units with a hand
    // factor of 1.5 and a parent scale of 2 become 10 local ones. Depth is kept.
    group.setLocalPosition({p.x + total.x / (hand * parentScale.x), p.y + total.y / (hand * parentScale.y), p.z});
    return clear && glm::length(insideShift(last, canvas)) <= kTouching;
}

}  // namespace engine
