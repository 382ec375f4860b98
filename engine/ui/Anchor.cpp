/*
 * Turns a point's name into a place on the canvas by scaling a fraction of its size, with 0,0 at
 * the bottom left. The fraction table serves both position() and the start-up check, which only
 * warns and changes nothing.
 */
#include "engine/ui/Anchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

void Anchor::bind(Binding<Anchor>& b) {
    b.field("point", &Anchor::point).field("portraitPoint", &Anchor::portraitPoint).field("physical", &Anchor::physical).field("fit", &Anchor::fit);
}

float Anchor::factor() const {
    if (!physical) return 1.0f;
    const Canvas& c = runtime().canvas;
    return fit ? c.fitFactor() : c.physicalFactor();
}

bool Anchor::fraction(std::string_view name, Vec2& out) {
    static const std::array<std::pair<std::string_view, Vec2>, 9> points{{
        {"center", {0.5f, 0.5f}},
        {"top", {0.5f, 1}},
        {"bottom", {0.5f, 0}},
        {"left", {0, 0.5f}},
        {"right", {1, 0.5f}},
        {"top-left", {0, 1}},
        {"top-right", {1, 1}},
        {"bottom-left", {0, 0}},
        {"bottom-right", {1, 0}},
    }};
    for (auto& [n, f] : points)
        if (n == name) {
            out = f;
            return true;
        }
    return false;
}

Vec2 Anchor::position(Vec2 canvasSize) const {
    Vec2 f{0.5f, 0.5f};
    // A square canvas counts as not upright. At 720 × 1280 with portraitPoint "top", the fraction
    // (0.5, 1) gives (360, 1280).
    const bool upright = canvasSize.y > canvasSize.x && !portraitPoint.empty();
    // An unknown name leaves f untouched, which is what makes the centre the fallback.
    fraction(upright ? portraitPoint : point, f);
    return f * canvasSize;
}

void Anchor::start() {
    Vec2 f;
    for (const std::string* name : {&point, &portraitPoint})
        if (!name->empty() && !fraction(*name, f))
            warningLog("Anchor on " + gameObject().name + ": unknown point '" + *name + "'; using the centre");
}

}  // namespace engine
