// engine/ui/KeepClear.h — keeps a group of widgets (the touch controls' groups) whole on the
// screen and off the widgets a finger presses: the smallest move that takes it out of each
// overlap and back inside the canvas. Used by the layout editor and by every level that
// applies a stored layout, so no layout, however it was made, hides a control or covers one.
#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <vector>

namespace engine {

class Scene;
class Transform;

/// The box around everything the group's shown widgets draw; none if it draws nothing.
std::optional<CanvasRect> groupBox(const Transform& group);

/// The boxes of the shown widgets a finger presses outside `groups`.
std::vector<CanvasRect> pressableBoxesOutside(const Scene& scene, const std::vector<const Transform*>& groups);

/// The move (canvas units) that brings `box` inside a canvas of `canvas` size.
Vec2 insideShift(const CanvasRect& box, Vec2 canvas);
/// The shortest move (canvas units) that takes `box` off `other`; zero if they do not overlap.
Vec2 apartShift(const CanvasRect& box, const CanvasRect& other);

/// Moves `group` (its local position) the least it takes to be whole on the canvas and clear
/// of `others`; when it cannot be both, on the canvas wins. True if it ends whole and clear.
bool keepClear(Transform& group, const std::vector<CanvasRect>& others, Vec2 canvas);

}  // namespace engine
