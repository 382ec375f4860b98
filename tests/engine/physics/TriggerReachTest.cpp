// How far a trigger reaches: a contact starts where the shapes meet, for every pair of shapes a
// sensing volume meets in a street (spheres, capsules, boxes turned about, parts of a body).
#include "PhysicsFixture.h"

#include "engine/core/GameObject.h"

#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace physics_test;

namespace {

struct Reach {
    const char* what;
    std::function<void(PhysicsTest&, GameObject&)> build;  // the other side's collider(s)
    Vec3 sensor;                                           // where the sensing volume stands
    const char* touched;                                   // the collider touched; null for none
};

}  // namespace

// Each case stands 20 m from the next, so they cannot meet one another.
TEST_F(PhysicsTest, AContactStartsWhereTheShapesMeet) {
    const auto ball = [](PhysicsTest& t, GameObject& o) { t.sphere(o, 0.5f); };
    const auto fighter = [](PhysicsTest& t, GameObject& o) { t.capsule(o); };  // radius 0.5, 0 to 2 m high
    const auto turnedCrate = [](PhysicsTest& t, GameObject& o) {
        o.transform().setRotation(eulerDegrees(0, 45, 0));
        t.box(o, Vec3{1});  // a corner out along x, rounded by 4 cm: 0.46·√2 + 0.04 = 0.6905 m
    };
    const auto crateWithHandle = [](PhysicsTest& t, GameObject& o) {
        t.box(o, Vec3{1});
        t.sphere(o, 0.3f).center = {3, 0, 0};
    };
    const auto otherSensor = [](PhysicsTest& t, GameObject& o) { t.sphere(o, 1, true); };
    const Reach cases[] = {
        {"ball", ball, {1.49f, 0, 0}, "SphereCollider"},
        {"ball", ball, {1.51f, 0, 0}, nullptr},
        {"fighter's side", fighter, {1.49f, 1, 0}, "CapsuleCollider"},
        {"fighter's side", fighter, {1.51f, 1, 0}, nullptr},
        {"fighter's head", fighter, {0, 2.99f, 0}, "CapsuleCollider"},
        {"fighter's head", fighter, {0, 3.01f, 0}, nullptr},
        {"turned crate", turnedCrate, {1.68f, 0, 0}, "BoxCollider"},
        {"turned crate", turnedCrate, {1.70f, 0, 0}, nullptr},
        {"handle of a crate", crateWithHandle, {4.29f, 0, 0}, "SphereCollider"},
        {"handle of a crate", crateWithHandle, {4.31f, 0, 0}, nullptr},
        {"another sensing volume", otherSensor, {1.99f, 0, 0}, "SphereCollider"},
        {"another sensing volume", otherSensor, {2.01f, 0, 0}, nullptr},
    };
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Vec3 place{0, 0, 20.0f * static_cast<float>(i)};
        const std::string n = std::to_string(i);
        GameObject& other = make("Other" + n, place);
        body(other, false);
        cases[i].build(*this, other);
        GameObject& sensor = make("Sensor" + n, place + cases[i].sensor);
        sphere(sensor, 1, true);
        sensor.addComponent<TriggerLog>();
        if (cases[i].touched) expected.push_back("Sensor" + n + ": enter Other" + n + "/" + cases[i].touched);
    }
    step();
    std::vector<std::string> seen;
    for (const std::string& line : journal)
        if (line.rfind("Sensor", 0) == 0) seen.push_back(line);
    EXPECT_EQ(seen, expected);
}

TEST_F(PhysicsTest, ABoxTriggerReachesAsFarAsItsFaces) {
    for (auto [x, touching] : {std::pair{1.49f, true}, std::pair{1.51f, false}}) {
        journal.clear();
        GameObject& ball = make("Ball", {0, 0, 0});
        body(ball, false);
        sphere(ball, 0.5f);
        GameObject& zone = make("Zone", {x, 0, 0});
        box(zone, Vec3{2}).setTrigger(true);
        zone.addComponent<TriggerLog>();
        step();
        EXPECT_EQ(seenBy("Zone"), touching ? Lines{"Zone: enter Ball/SphereCollider"} : Lines{});
        scene().destroy(ball);
        scene().destroy(zone);
        step();
    }
}
