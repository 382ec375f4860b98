#include "engine/core/Overlay.h"

namespace engine {
namespace {

struct NamedPainter {
    std::string name;
    OverlayPainter paint;
};

std::vector<NamedPainter>& painters() {
    static std::vector<NamedPainter> all;
    return all;
}

} // namespace

std::vector<FrameCost> Overlay::costs() const {
    std::vector<FrameCost> out;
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
    for (auto& p : painters()) p.paint(rt, *this);
}

void addOverlayPainter(std::string_view name, OverlayPainter painter) {
    for (auto& p : painters())
        if (p.name == name) {
            p.paint = std::move(painter);
            return;
        }
    painters().push_back({std::string(name), std::move(painter)});
}

} // namespace engine
