/*
 * Swaps an object's local pose when the canvas turns between landscape and upright, acting only on
 * the change.
 */
#include "engine/ui/PortraitPose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {

void PortraitPose::bind(Binding<PortraitPose>& b) {
    b.field("position", &PortraitPose::position).field("rotation", &PortraitPose::rotation).field("scale", &PortraitPose::scale);
}

namespace {
// Testing x is enough to spot an omitted field, whose default puts kKeep in all three components.
bool given(Vec3 v) { return v.x < PortraitPose::kKeep; }
}  // namespace

void PortraitPose::follow() {
    const bool up = upright(runtime().canvas.size());
    if (up == upright_) return;
    upright_ = up;
    Transform& t = transform();
    if (up) {
        // Saved at the moment of turning, so landscape moves made until then are restored later;
        // changes made while upright are overwritten.
        landscape_ = {t.localPosition(), t.localRotation(), t.localScale()};
        if (given(position)) t.setLocalPosition(position);
        if (given(rotation)) t.setLocalRotation(eulerDegrees(rotation));
        if (given(scale)) t.setLocalScale(scale);
        return;
    }
    t.setLocalPosition(landscape_.position);
    t.setLocalRotation(landscape_.rotation);
    t.setLocalScale(landscape_.scale);
}

}  // namespace engine
