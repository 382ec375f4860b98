// The part of the screen the sky pass shades: every pixel whose far point stands above the eye
// lies in the box, whatever way the camera looks; nothing when it looks down on the street.
#include "engine/render/SkyRegion.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr int kWidth = 64, kHeight = 36;

struct View {
    const char* name;
    Vec3 eye, forward, up;
};

glm::mat4 viewProjection(const View& v) {
    return glm::perspectiveLH_NO(glm::radians(60.0f), static_cast<float>(kWidth) / kHeight, 0.3f, 200.0f) *
           glm::lookAtLH(v.eye, v.eye + v.forward, v.up);
}

/// The pixels whose far point is above the eye, found one by one; empty if there are none.
PixelBox skyByPixel(const glm::mat4& inv, Vec3 eye) {
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Vec2 ndc{(x + 0.5f) / kWidth * 2 - 1, (y + 0.5f) / kHeight * 2 - 1};
            const Vec4 far = inv * Vec4(ndc, 1, 1);
            if (far.y / far.w <= eye.y) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

TEST(SkyRegion, HoldsEverySkyPixelAndLittleElse) {
    const View views[] = {
        {"level", {0, 1.7f, 0}, {0, 0, 1}, {0, 1, 0}},
        {"a little up", {0, 3, 0}, {0, 0.3f, 1}, {0, 1, 0}},
        {"straight up", {2, 1, 5}, {0, 1, 0.01f}, {0, 0, 1}},
        {"a little down", {0, 8, 0}, {0, -0.2f, 1}, {0, 1, 0}},
        {"rolled", {0, 1.7f, 0}, {1, 0.1f, 1}, {0.4f, 1, 0}},
        {"rolled over", {0, 1.7f, 0}, {0, 0.2f, 1}, {0.3f, -1, 0}},
    };
    for (const View& v : views) {
        const glm::mat4 inv = glm::inverse(viewProjection(v));
        const PixelBox want = skyByPixel(inv, v.eye), got = skyAbove(inv, v.eye, kWidth, kHeight);
        ASSERT_FALSE(want.empty()) << v.name;
        EXPECT_LE(got.x, want.x) << v.name;
        EXPECT_LE(got.y, want.y) << v.name;
        EXPECT_GE(got.x + got.width, want.x + want.width) << v.name;
        EXPECT_GE(got.y + got.height, want.y + want.height) << v.name;
        // No more than its margin around them.
        EXPECT_LE(got.width * got.height, (want.width + 3) * (want.height + 3)) << v.name;
    }
}

TEST(SkyRegion, IsEmptyLookingDownOnTheStreet) {
    const View views[] = {
        {"the game's camera", {0, 12, -8}, {0, -1, 0.8f}, {0, 1, 0}},
        {"straight down", {0, 20, 0}, {0, -1, 0.01f}, {0, 0, 1}},
    };
    for (const View& v : views) {
        const glm::mat4 inv = glm::inverse(viewProjection(v));
        ASSERT_TRUE(skyByPixel(inv, v.eye).empty()) << v.name;
        EXPECT_TRUE(skyAbove(inv, v.eye, kWidth, kHeight).empty()) << v.name;
    }
}
