#include "engine/ui/CanvasOrder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

bool shown(const GameObject& o) { return !o.destroyed() && o.activeSelf(); }

// An explicit stack keeps deep hierarchies off the call stack; children are pushed last to
// first so that they come out in sibling order.
void appendSubtree(GameObject& root, std::vector<GameObject*>& out) {
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        out.push_back(o);
        const auto& children = o->transform().children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (GameObject& child = (*it)->gameObject(); shown(child)) pending.push_back(&child);
    }
}

}  // namespace

std::vector<GameObject*> canvasOrder(const Scene& scene) {
    std::vector<GameObject*> out;
    out.reserve(scene.objects().size());
    for (const auto& o : scene.objects())
        if (!o->transform().parent() && shown(*o)) appendSubtree(*o, out);
    return out;
}

}  // namespace engine
