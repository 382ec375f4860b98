#include "engine/ui/Anchor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <array>
#include <utility>

namespace engine {

void Anchor::bind(Binding<Anchor>& b) { b.field("point", &Anchor::point).field("physical", &Anchor::physical); }

float Anchor::factor() const { return physical ? runtime().canvas.physicalFactor() : 1.0f; }

bool Anchor::fraction(std::string_view name, Vec2& out) {
    static const std::array<std::pair<std::string_view, Vec2>, 9> points{{
        {"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}}, {"bottom", {0.5f, 0}},
        {"left", {0, 0.5f}}, {"right", {1, 0.5f}}, {"top-left", {0, 1}}, {"top-right", {1, 1}},
        {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}},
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
    fraction(point, f);
    return f * canvasSize;
}

void Anchor::start() {
    Vec2 f;
    if (!fraction(point, f))
        warningLog("Anchor on " + gameObject().name + ": unknown point '" + point + "'; using the centre");
}

} // namespace engine
