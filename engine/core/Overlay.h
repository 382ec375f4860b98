// engine/core/Overlay.h — the training overlay: what the game's figures see and reach drawn
// over the street (eyes rays and where they hit, the current swing's reach, each figure's
// animation state, the sensing volumes) and what the last second of frames cost. Off by
// default; F3 on desktop or a settings switch turns it on. Each area of the engine and the game
// adds its own marks through a painter; the renderer draws them projected onto the screen.
#pragma once

#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

/// What one frame cost, in milliseconds of wall time.
struct FrameCost {
    float logic = 0;    ///< input, creation steps, per-frame handlers, due calls, animation
    float physics = 0;  ///< the fixed steps with their trigger events
    float render = 0;
};

class Overlay {
public:
    struct Line {
        Vec3 a, b;
        Vec4 color;
    };
    struct Dot {
        Vec3 at;
        Vec4 color;
    };
    /// A circle of `radius` round `centre`, lying in the plane across `axis`.
    struct Ring {
        Vec3 centre;
        float radius;
        Vec3 axis;
        Vec4 color;
    };
    struct Text {
        Vec3 at;
        std::string text;
        Vec4 color;
    };

    bool shown = false;
    std::vector<Line> lines;
    std::vector<Dot> dots;
    std::vector<Ring> rings;
    std::vector<Text> texts;

    static constexpr int kFrames = 60;  ///< the graph shows this many of the latest frames
    /// Costs of the latest frames, oldest first.
    std::vector<FrameCost> costs() const;
    void addCost(const FrameCost& c);

    /// Empties the marks and asks every painter for this frame's.
    void paint(Runtime& rt);

    using Painter = std::function<void(Runtime&, Overlay&)>;
    /// Adds (or, under the same name, replaces) a painter of this runtime's overlay.
    void addPainter(std::string_view name, Painter painter);

private:
    struct NamedPainter {
        std::string name;
        Painter paint;
    };
    std::vector<NamedPainter> painters_;
    std::array<FrameCost, kFrames> costs_{};
    int next_ = 0, count_ = 0;
};

}  // namespace engine
