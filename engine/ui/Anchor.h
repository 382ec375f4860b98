// engine/ui/Anchor.h — pins a group of widgets to a corner, an edge or the centre of the canvas.
// The object's position (and so its children's) is then measured from that point, so the
// group stays in its corner whatever the screen's shape.
#pragma once

#include "engine/core/Binding.h"
#include "engine/core/Component.h"

#include <string>

namespace engine {

class Anchor : public Component {
public:
    /// "center", "top", "bottom", "left", "right", "top-left", "top-right", "bottom-left" or
    /// "bottom-right".
    std::string point = "center";
    /// The point the group hangs from while the screen is upright; empty: `point` in both.
    std::string portraitPoint;
    /// Offsets and sizes under it are in reference units that keep their size in the hand
    /// (scaled by Canvas::physicalFactor()): the touch controls, the same in portrait and
    /// landscape. Moving or scaling the group's object still moves or scales it.
    bool physical = false;
    /// With `physical`: a menu or HUD laid out for the reference screen of each orientation
    /// (1280 × 720, 720 × 1280 upright), drawn as large as the screen holds it whole. On a
    /// phone-shaped screen that is its size in points; a squarer phone (2:3) shrinks it a
    /// little, a tablet enlarges it, and what a finger presses stays at least 44 pt anyway.
    /// The touch controls leave it off: they keep their size in the hand on every screen.
    bool fit = false;

    /// The factor offsets and sizes under it are drawn at: 1 unless `physical`.
    float factor() const;

    /// The anchor point in canvas units for a canvas of `size` (upright when taller than wide);
    /// the centre for an unknown name.
    Vec2 position(Vec2 canvasSize) const;
    /// The fraction of the canvas (0 to 1 on each axis) a point name stands for; false if unknown.
    static bool fraction(std::string_view name, Vec2& out);

    static void bind(Binding<Anchor>& b);

private:
    void start() override;
};

}  // namespace engine
