/*
 * Keeps a ring of recent frame costs, and rebuilds the marks on each paint by running the painters
 * in the order they were added.
 */
#include "engine/core/Overlay.h"

namespace engine {

std::vector<FrameCost> Overlay::costs() const {
    std::vector<FrameCost> out;
    // Adding kFrames keeps the index from going negative: with next_ 3 and count_ 60, i = 0 gives
    // slot 3, the oldest.
    for (int i = 0; i < count_; ++i) out.push_back(costs_[(next_ - count_ + i + kFrames) % kFrames]);
    return out;
}

void Overlay::addCost(const FrameCost& c) {
    costs_[next_] = c;
    next_ = (next_ + 1) % kFrames;
    if (count_ < kFrames) ++count_;
}

void Overlay::paint(Runtime& rt) {
    lines.clear();
    dots.clear();
    rings.clear();
    texts.clear();
    for (auto& p : painters_) p.paint(rt, *this);
}

void Overlay::addPainter(std::string_view name, Painter painter) {
    for (auto& p : painters_)
        if (p.name == name) {
            p.paint = std::move(painter);
            return;
        }
    painters_.push_back({std::string(name), std::move(painter)});
}

}  // namespace engine
