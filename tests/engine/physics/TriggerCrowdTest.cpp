// A crowd of sensing spheres moved at random, step by step: every sphere's enters, stays and
// exits agree with the exact distances, whether the ids are fresh or run into the ten
// thousands (the sort of the step's contacts then takes more passes).
#include "PhysicsFixture.h"

#include "engine/core/GameObject.h"

#include <random>
#include <set>

using namespace physics_test;

namespace {

struct Counter : Component {
    int enters = 0, stays = 0, exits = 0;  // this step
    void onTriggerEnter(Collider&) override { ++enters; }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider&) override { ++exits; }
};

constexpr int kSpheres = 60;
constexpr float kRadius = 1.5f;
constexpr float kSpread = 8;  // metres: hundreds of touching pairs
constexpr int kSteps = 20;

struct Crowd {
    Runtime rt{physicsHooks()};
    std::vector<GameObject*> spheres;
    std::vector<Counter*> counters;

    /// The others within reach of sphere `i` now.
    std::set<int> touching(int i) const {
        std::set<int> out;
        for (int j = 0; j < kSpheres; ++j)
            if (j != i && glm::length(spheres[i]->transform().position() - spheres[j]->transform().position()) <= 2 * kRadius)
                out.insert(j);
        return out;
    }
};

}  // namespace

TEST_F(PhysicsTest, ACrowdsContactsMatchTheExactDistancesAtAnyIds) {
    for (const int used : {0, 9000}) {
        SCOPED_TRACE(used);
        Crowd crowd;
        Scene& scene = crowd.rt.scene();
        // Colliders that come and go first, so the crowd's ids start past `used`.
        for (int i = 0; i < used; ++i) {
            GameObject& gone = scene.createObject("Gone");
            gone.addComponent<SphereCollider>();
            scene.destroy(gone);
        }
        crowd.rt.run(1, Time::kPhysicsStep);
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> spread(0, kSpread);
        for (int i = 0; i < kSpheres; ++i) {
            GameObject& o = scene.createObject("Sphere");
            o.addComponent<RigidBody>()->setKinematic(true);
            auto* s = o.addComponent<SphereCollider>();
            s->radius = kRadius;
            s->setTrigger(true);
            crowd.counters.push_back(o.addComponent<Counter>());
            crowd.spheres.push_back(&o);
        }
        std::vector<std::set<int>> before(kSpheres);
        int pairs = 0;
        for (int step = 0; step < kSteps; ++step) {
            // Half of them move at a time, so every step has enters, stays and exits.
            for (int i = step % 2; i < kSpheres; i += 2) crowd.spheres[i]->transform().setPosition({spread(rng), 0, spread(rng)});
            for (Counter* c : crowd.counters) c->enters = c->stays = c->exits = 0;
            crowd.rt.run(1, Time::kPhysicsStep);
            for (int i = 0; i < kSpheres; ++i) {
                const std::set<int> now = crowd.touching(i);
                int kept = 0;
                for (int j : now) kept += before[i].count(j) ? 1 : 0;
                SCOPED_TRACE("sphere " + std::to_string(i) + ", step " + std::to_string(step));
                ASSERT_EQ(crowd.counters[i]->enters, static_cast<int>(now.size()) - kept);
                ASSERT_EQ(crowd.counters[i]->stays, kept);
                ASSERT_EQ(crowd.counters[i]->exits, static_cast<int>(before[i].size()) - kept);
                pairs += static_cast<int>(now.size());
                before[i] = now;
            }
        }
        EXPECT_GT(pairs / kSteps / 2, 512);  // enough pairs a step for the radix sort
    }
}
