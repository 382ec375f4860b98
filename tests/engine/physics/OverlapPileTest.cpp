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

// Static colliders piled on one spot: past the budget the further ones stay out of the world
// with one line, so joining costs time in proportion to the pile, not its square (20000 took
// 13 s at the first step). What is in the world still stops bodies, and one of those left out
// joins once it is moved somewhere free.
TEST_F(PhysicsTest, AStaticPileOnOneSpotStaysWithinItsBudgetWithOneLine) {
    LogCapture log;
    ground();
    std::vector<GameObject*> pile;
    for (int i = 0; i < 20000; ++i) {
        GameObject& o = make("Muro" + std::to_string(i), {0, 0.5f, 0});
        box(o, {1, 1, 1});
        pile.push_back(&o);
    }
    GameObject& caja = make("Caja", {0, 3, 0});
    body(caja);
    box(caja, {1, 1, 1});
    step(1);
    EXPECT_EQ(log.count("physics: more than 256 static colliders on one spot; the further ones there stop nothing until they move"), 1);

    GameObject& fuera = *pile.back();
    fuera.transform().setPosition({20, 0.5f, 20});
    GameObject& otra = make("Otra", {20, 3, 20});
    body(otra);
    box(otra, {1, 1, 1});
    step(90);
    EXPECT_NEAR(caja.transform().position().y, 1.5f, 0.05f) << "the pile still stops a body";
    EXPECT_NEAR(otra.transform().position().y, 1.5f, 0.05f) << "a wall moved off the pile stands in the world again";
    EXPECT_EQ(log.count("static colliders on one spot"), 1);
}
