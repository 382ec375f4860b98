#include "engine/render/SkyRegion.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelBox skyAbove(const glm::mat4& invViewProj, Vec3 eye, int width, int height) {
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // How far above the eye each corner's far point stands, times that point's w: linear
    // across the screen, so where it changes sign along an edge is exact.
    float above[4];
    for (int i = 0; i < 4; ++i) {
        const Vec4 far = invViewProj * Vec4(corners[i], 1, 1);
        above[i] = (far.y - eye.y * far.w) * (far.w < 0 ? -1.0f : 1.0f);
    }
    Vec2 lo{2}, hi{-2};
    auto take = [&](Vec2 p) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    };
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        if (above[i] > 0) take(corners[i]);
        if ((above[i] > 0) != (above[j] > 0)) take(glm::mix(corners[i], corners[j], above[i] / (above[i] - above[j])));
    }
    if (lo.x > hi.x) return {};
    // The margin keeps the pixels the box's edge cuts through shaded as they always were.
    const int x0 = std::max(static_cast<int>(std::floor((lo.x * 0.5f + 0.5f) * static_cast<float>(width))) - 1, 0);
    const int y0 = std::max(static_cast<int>(std::floor((lo.y * 0.5f + 0.5f) * static_cast<float>(height))) - 1, 0);
    const int x1 = std::min(static_cast<int>(std::ceil((hi.x * 0.5f + 0.5f) * static_cast<float>(width))) + 1, width);
    const int y1 = std::min(static_cast<int>(std::ceil((hi.y * 0.5f + 0.5f) * static_cast<float>(height))) + 1, height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
