// The training overlay over the canvas: marks in the world projected through the view, then
// the frame-time graph at the bottom of the screen (logic green, physics blue, render orange).
#include "engine/core/Overlay.h"
#include "engine/render/gl/RendererImpl.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr float kStroke = 2.5f;    // canvas units
constexpr float kGraphMs = 33.3f;  // the graph's height stands for two 60 Hz frames
constexpr Vec2 kGraphSize{360, 90};

// Holds its own copy of the matrix and of the canvas size, so one projector serves every mark of a
// frame.
class Projector {
public:
    Projector(const RenderView& view, Vec2 canvas) : vp_(view.viewProjection), canvas_(canvas) {}
    /// Where a world point lands on the canvas; nothing when it lies behind the eye.
    std::optional<Vec2> operator()(Vec3 p) const {
        const glm::vec4 c = vp_ * glm::vec4(p, 1);
        // Tested before the division: w near zero would throw the point far off, and a negative w
        // would mirror it onto the screen.
        if (c.w < 0.05f) return std::nullopt;
        const Vec2 ndc{c.x / c.w, c.y / c.w};
        // Moves -1..1 onto 0..canvas with y running upwards: an ndc y of 0.5 on a canvas 360 high
        // gives 0.75 * 360 = 270.
        return (ndc * 0.5f + 0.5f) * canvas_;
    }

private:
    glm::mat4 vp_;
    Vec2 canvas_;
};

void ringPoints(const Overlay::Ring& r, std::vector<Vec3>& out) {
    const Vec3 axis = glm::normalize(r.axis);
    // The cross product of parallel vectors is zero and cannot be normalised, so an axis close to
    // vertical takes X as its helper instead of Y.
    const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 u = glm::normalize(glm::cross(axis, helper)), v = glm::cross(axis, u);
    out.clear();
    constexpr int kSides = 24;
    // Inclusive, so 25 points come out and the last falls on the first; the caller joins
    // neighbours and the ring closes.
    for (int i = 0; i <= kSides; ++i) {
        const float a = static_cast<float>(i) / kSides * 6.2831853f;
        out.push_back(r.centre + (u * std::cos(a) + v * std::sin(a)) * r.radius);
    }
}

void graph(UiBatch& ui, Font& font, const Overlay& overlay, Vec2 canvas) {
    const Vec2 origin{canvas.x * 0.5f - kGraphSize.x * 0.5f, 18};
    ui.rect(origin + kGraphSize * 0.5f, kGraphSize + Vec2{8}, {0, 0, 0, 0.55f});
    const auto costs = overlay.costs();
    const float bar = kGraphSize.x / Overlay::kFrames;
    // About 2.7 canvas units per millisecond.
    const float perMs = kGraphSize.y / kGraphMs;
    FrameCost worst;
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const FrameCost& c = costs[i];
        float y = origin.y;
        const float x = origin.x + (static_cast<float>(i) + 0.5f) * bar;
        for (auto [ms, color] : {std::pair{c.logic, Vec4{0.3f, 0.9f, 0.4f, 0.9f}}, std::pair{c.physics, Vec4{0.3f, 0.6f, 1, 0.9f}},
                                 std::pair{c.render, Vec4{1, 0.6f, 0.2f, 0.9f}}}) {
            // Each cost is cut to the room left above those below it. With 5, 10 and 30 ms, the
            // first two take 13.5 and 27 units, and the third gets 49.5 instead of 81.
            const float h = std::min(ms * perMs, origin.y + kGraphSize.y - y);
            if (h > 0) ui.rect({x, y + h * 0.5f}, {bar - 1, h}, color);
            y += std::max(h, 0.0f);
        }
        // The three maxima are kept apart, so the figures printed together may come from different
        // frames.
        worst.logic = std::max(worst.logic, c.logic);
        worst.physics = std::max(worst.physics, c.physics);
        worst.render = std::max(worst.render, c.render);
    }
    // Half the height is 16.65 ms, the budget of one 60 Hz frame.
    ui.line(origin + Vec2{0, kGraphSize.y * 0.5f}, origin + Vec2{kGraphSize.x, kGraphSize.y * 0.5f}, 1, {1, 1, 1, 0.35f});
    char text[96];
    std::snprintf(text, sizeof text, "logic %.2f  physics %.2f  render %.2f ms (worst of 1 s)", worst.logic, worst.physics, worst.render);
    ui.text(font, text, origin + Vec2{0, kGraphSize.y + 16}, 16, {1, 1, 1, 0.9f});
}

}  // namespace

void Renderer::Impl::drawOverlay(const Overlay& overlay, Vec2 canvas, int width) {
    ui.begin(canvas, static_cast<float>(width) / std::max(canvas.x, 1.0f));
    if (list.hasCamera) {
        const Projector at(list.view, canvas);
        // Both ends must project: a line that passes behind the eye is dropped whole, not clipped.
        for (const auto& l : overlay.lines)
            if (auto a = at(l.a), b = at(l.b); a && b) ui.line(*a, *b, kStroke, l.color);
        std::vector<Vec3> points;
        for (const auto& r : overlay.rings) {
            ringPoints(r, points);
            for (std::size_t i = 1; i < points.size(); ++i)
                if (auto a = at(points[i - 1]), b = at(points[i]); a && b) ui.line(*a, *b, kStroke * 0.6f, r.color);
        }
        for (const auto& d : overlay.dots)
            if (auto p = at(d.at)) ui.disc(*p, 7, d.color);
        for (const auto& t : overlay.texts)
            if (auto p = at(t.at)) {
                // The box is placed by its centre but the text by its left edge, hence the shift
                // by half the width.
                const float w = ui.textWidth(font, t.text, 18);
                ui.rect(*p, {w + 10, 24}, {0, 0, 0, 0.5f});
                ui.text(font, t.text, *p - Vec2{w * 0.5f, 0}, 18, t.color);
            }
    }
    // Needs no camera, so the graph shows over menus too.
    graph(ui, font, overlay, canvas);
    ui.end();
    stats.drawCalls += ui.drawCalls();
}

}  // namespace engine
