#include "engine/ui/Widget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vec2 canvasPosition(const Transform& t) {
    const Vec3 p = t.position();
    for (const Transform* at = &t; at; at = at->parent())
        if (auto* a = at->gameObject().getComponent<Anchor>()) return a->position(Canvas::main().size()) + Vec2{p.x, p.y};
    return {p.x, p.y};
}

CanvasRect Widget::rect() const {
    CanvasRect r;
    r.centre = canvasPosition(transform());
    const Vec3 s = transform().lossyScale();
    r.scale = {s.x, s.y};
    r.size = extent() * r.scale;
    return r;
}

} // namespace engine
