// A figure's boxes: the coat tails and the jacket's slashes come on top of the body, fit in
// the part budget, and go down with the body when it lies; the grip worked out alone is the
// very one the whole body gives.
#include "engine/render/FigureBody.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace engine;

namespace {

struct Looks {
    const char* name;
    bool coat, scars, cap;
    int extra;  // parts beyond the plain body
};

class FigureLooks : public ::testing::TestWithParam<Looks> {};

TEST_P(FigureLooks, AddTheirPartsWithinTheBudget) {
    BodyLooks plain;
    plain.jacket = true;
    FigureBody base;
    base.build(plain, FigurePose{});

    BodyLooks look = plain;
    look.coat = GetParam().coat;
    look.scars = GetParam().scars;
    look.cap = GetParam().cap;
    FigureBody body;
    body.build(look, FigurePose{});
    EXPECT_EQ(body.count, base.count + GetParam().extra);
    EXPECT_LT(body.count, FigureBody::kMaxParts);  // nothing was dropped for want of room
}

INSTANTIATE_TEST_SUITE_P(Looks, FigureLooks, ::testing::Values(Looks{"plain", false, false, false, 0}, Looks{"coat", true, false, false, 3}, Looks{"scars", false, true, false, 5}, Looks{"everything", true, true, true, 8}),  // a cap (crown and visor) is as many boxes as hair (top and knot)
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FigureCoat, LiesDownWithTheBody) {
    BodyLooks look;
    look.coat = true;
    FigurePose down;
    down.rootPitch = -90;
    FigureBody standing, lying;
    standing.build(look, FigurePose{});
    lying.build(look, down);
    for (int i = 0; i < lying.count; ++i)
        EXPECT_LT(lying.parts[i].placement[3].y, 0.5f) << "part " << i << " still stands";
    EXPECT_GT(standing.parts[standing.count - 1].placement[3].y, 0.5f);
}

// Bit for bit: a weapon held in the hand must be where it was when the body was laid out whole.
TEST(FigureGrip, IsTheWholeBodysHandInEveryPose) {
    const char* states[] = {"Idle", "Caminar", "Correr", "Golpe1", "Golpe2", "Golpe3", "GolpeArma1", "GolpeArma2",
                            "GolpeArma3", "GolpeEspecial", "Dano1", "Dano2", "Muerto", "Revivir", "RecojerArma",
                            "Esquivar", "Escudarse"};
    struct Build {
        float height, bulk;
        bool jacket, coat;
    };
    const Build builds[] = {{1.8f, 1, false, false}, {1.76f, 0.85f, true, false}, {1.9f, 1.3f, true, true}, {1.5f, 0.7f, false, true}};
    for (const Build& b : builds)
        for (const char* state : states)
            for (float t = 0; t < 2; t += 0.037f) {
                BodyLooks look;
                look.height = b.height;
                look.bulk = b.bulk;
                look.jacket = b.jacket;
                look.coat = b.coat;
                const FigurePose pose = poseFor(state, t, t * 0.8f);
                FigureBody whole;
                whole.build(look, pose);
                const glm::mat4 alone = FigureBody::grip(look, pose);
                ASSERT_EQ(std::memcmp(&alone, &whole.rightHand, sizeof alone), 0) << state << " at " << t << ", height " << b.height;
            }
}

}  // namespace
