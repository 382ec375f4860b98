// A pile of bodies put on one spot: past the world's budget of overlapping pairs, new overlaps
// are refused with one line, so memory and step time stay bounded (2000 boxes on one spot
// used to take gigabytes); bodies apart from the pile still collide as before.
#include "engine/core/Log.h"
#include "engine/physics/BulletWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physics_test;

TEST_F(PhysicsTest, APileOnOneSpotStaysWithinThePairBudgetWithOneLine) {
    LogCapture log;
    ground();
    for (int i = 0; i < 2000; ++i) {
        GameObject& o = make("Caja" + std::to_string(i), {0, 2, 0});
        body(o);
        box(o, {1, 1, 1});
    }
    GameObject& lejos = make("Lejos", {30, 0.6f, 30});
    body(lejos);
    box(lejos, {1, 1, 1});
    step(30);
    const int pairs = BulletWorld::of(scene())->overlappingPairs();
    EXPECT_LE(pairs, BulletWorld::kMaxOverlappingPairs);
    EXPECT_GT(pairs, BulletWorld::kMaxOverlappingPairs / 2);
    EXPECT_EQ(log.count("physics: more than 20000 pairs of bodies overlap at once; further overlaps are ignored until some part"), 1);
    EXPECT_NEAR(lejos.transform().position().y, 0.5f, 0.05f) << "a body apart from the pile still rests on the ground";
}
