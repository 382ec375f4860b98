// engine/ui/CanvasOrder.h — the order the canvas is drawn in: the hierarchy's, as a designer
// lays it out. Root objects in creation order, each followed by its children in sibling order,
// depth first, so a child lies over its parent and a later sibling over an earlier one. An
// object made at run time under a parent takes its place among that parent's children, not
// on top of everything: a portrait spawned into the HUD stays under the pause and game-over
// panels that come later in the hierarchy. Pointer presses go to the topmost, so they are
// routed in the reverse of this order.
#pragma once

#include <vector>

namespace engine {

class GameObject;
class Scene;

/// Live, shown objects of `scene` in canvas order; hidden subtrees are left out whole.
std::vector<GameObject*> canvasOrder(const Scene& scene);

}  // namespace engine
