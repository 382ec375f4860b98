// Which lamps light each shape: only those that reach it, the strongest first, at most
// kLampSlots; long boxes cut into pieces so each piece names the lamps near it alone.
#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace engine;

namespace {

struct LampSlots : ::testing::Test {
    Runtime rt;
    RenderList list;
    QualityLevel quality;

    LampSlots() {
        quality.lampLights = 16;
        GameObject& o = rt.scene().createObject("Camara");
        o.transform().setPosition({0, 1, 0});
        o.addComponent<Camera>()->rendering = true;  // looking along +z
    }
    MeshRenderer& box(Vec3 at, Vec3 size = {1, 1, 1}) {
        GameObject& o = rt.scene().createObject("Caja");
        o.transform().setPosition(at);
        auto* m = o.addComponent<MeshRenderer>();
        m->shape = "box";
        m->size = size;
        return *m;
    }
    void lamp(Vec3 at, float range = 4) {
        GameObject& o = rt.scene().createObject("Farola");
        o.transform().setPosition(at);
        auto* l = o.addComponent<Light>();
        l->range = range;
    }
    void gather() { list.gather(rt.scene(), 16.0f / 9.0f, quality); }
    const std::vector<Instance>& boxes() const { return list.visible[static_cast<int>(Shape::Box)]; }
    /// Where along z the lamps named in an instance's slots stand, in slot order.
    std::vector<float> lampZs(const Instance& inst) const {
        std::vector<float> z;
        for (int k = 0; k < kLampSlots; ++k)
            if (inst.lampSlot(k) != kNoLamp) z.push_back(list.lights.at(static_cast<std::size_t>(inst.lampSlot(k))).position.z);
        return z;
    }
    const Instance& boxAt(float z) const {
        auto it = std::find_if(boxes().begin(), boxes().end(), [&](const Instance& i) { return std::abs(i.model[3].z - z) < 1e-3f; });
        EXPECT_NE(it, boxes().end()) << "no box at z " << z;
        return *it;
    }
};

}  // namespace

TEST_F(LampSlots, AShapeNamesTheLampsThatReachItNearestFirstAndNoOthers) {
    lamp({0, 1, 10});
    lamp({0, 1, 13});
    lamp({0, 1, 30});
    struct Case {
        float z;
        std::vector<float> lit;
    };
    const Case cases[] = {
        {10, {10, 13}},  // beside the first, within the second's reach
        {13.5f, {13, 10}},
        {21, {}},  // between them, out of everyone's reach
        {31, {30}},
    };
    for (const Case& c : cases) box({0, 0.5f, c.z});
    gather();
    for (const Case& c : cases) {
        EXPECT_EQ(lampZs(boxAt(c.z)), c.lit) << "box at z " << c.z;
        // The renderer draws each shape with a program of just this many slots.
        EXPECT_EQ(boxAt(c.z).lampCount(), static_cast<int>(c.lit.size())) << "box at z " << c.z;
    }
}

TEST_F(LampSlots, OfManyLampsAroundAShapeTheStrongestTakeTheSlots) {
    static_assert(kLampSlots == 6);
    const float gaps[] = {3.5f, 1, 2.5f, 0.6f, 3, 1.5f, 4, 2};  // metres from the box's face
    for (float g : gaps) lamp({0, 1, 20.5f + g}, 5);
    box({0, 0.5f, 20});
    gather();
    EXPECT_EQ(lampZs(boxAt(20)), (std::vector<float>{21.1f, 21.5f, 22, 22.5f, 23, 23.5f})) << "the six nearest, nearest first";
    EXPECT_EQ(boxAt(20).lampCount(), kLampSlots);
}

TEST_F(LampSlots, ALongLitBoxIsCutIntoPiecesThatKeepItsShapeAndNameTheirOwnLamps) {
    lamp({0, 1, 8});
    lamp({0, 1, 40});
    box({0, 0.5f, 25}, {2, 1, 40});  // from z 5 to 45
    gather();
    ASSERT_EQ(boxes().size(), 5u) << "8 m pieces";
    float length = 0;
    std::set<float> starts;
    for (const Instance& piece : boxes()) {
        const float along = glm::length(Vec3(piece.model[2]));
        length += along;
        starts.insert(std::round(piece.model[3].z - along * 0.5f));
        EXPECT_FLOAT_EQ(glm::length(Vec3(piece.model[0])), 2.0f);
    }
    // The lamps reach 4 m: from z 4 to 12 and from 36 to 44.
    const std::pair<float, std::vector<float>> lit[] = {{9, {8}}, {17, {}}, {25, {}}, {33, {40}}, {41, {40}}};
    for (const auto& [z, lamps] : lit) EXPECT_EQ(lampZs(boxAt(z)), lamps) << "the piece at z " << z;
    EXPECT_FLOAT_EQ(length, 40);
    EXPECT_EQ(starts, (std::set<float>{5, 13, 21, 29, 37}));
    EXPECT_EQ(list.casters[static_cast<int>(Shape::Box)].size(), 1u) << "the moon's map draws it whole";
}

TEST_F(LampSlots, WithoutLampsNothingIsCutAndNoSlotIsFilled) {
    quality.lampLights = 0;
    lamp({0, 1, 8});
    box({0, 0.5f, 25}, {2, 1, 40});
    gather();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(lampZs(boxes()[0]).empty());
}

TEST_F(LampSlots, WhatLiesFlatOnTheGroundCastsNoShadow) {
    box({0, 0.01f, 10}, {10, 0.02f, 10});  // paint on the street
    box({0, 0.5f, 12});
    gather();
    ASSERT_EQ(list.casters[static_cast<int>(Shape::Box)].size(), 1u);
    EXPECT_FLOAT_EQ(list.casters[static_cast<int>(Shape::Box)][0].model[3].z, 12);
}
