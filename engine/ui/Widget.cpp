/*
 * Turns an object's transform into a place and a box on the canvas. Both depend on the nearest
 * Anchor up the parent chain, which supplies the origin and an enlargement factor; without one,
 * world x and y serve as canvas units.
 */
#include "engine/ui/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Anchor.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
const Anchor* anchorOf(const Transform& t) {
    // Starts at the object itself, so its own Anchor wins over a parent's.
    for (const Transform* at = &t; at; at = at->parent())
        if (auto* a = at->gameObject().getComponent<Anchor>()) return a;
    return nullptr;
}
}  // namespace

Vec2 canvasPosition(const Transform& t) {
    const Vec3 p = t.position();
    // The factor enlarges only the offset: at factor 2, an object at (10, 0) lands 20 units along
    // x from the anchor's point.
    if (const Anchor* a = anchorOf(t)) return a->position(t.gameObject().scene().runtime().canvas.size()) + Vec2{p.x, p.y} * a->factor();
    return {p.x, p.y};
}

float physicalFactor(const Transform& t) {
    const Anchor* a = anchorOf(t);
    return a ? a->factor() : 1.0f;
}

CanvasRect Widget::rect() const {
    CanvasRect r;
    r.centre = canvasPosition(transform());
    const Vec3 s = transform().lossyScale() * physicalFactor(transform());
    r.scale = {s.x, s.y};
    r.size = extent() * r.scale;
    // A group laid out in points keeps what a finger presses thumb-sized however it is scaled.
    if (minimumPoints() > 0 && r.size.x > 0 && r.size.y > 0)
        r.size = glm::max(r.size, Vec2{thumbUnits() * minimumPoints() / kThumbPoints});
    return r;
}

float Widget::thumbUnits() const {
    const Anchor* a = anchorOf(transform());
    return a && a->physical ? kThumbPoints * scene().runtime().canvas.unitsPerPoint() : 0.0f;
}

}  // namespace engine
