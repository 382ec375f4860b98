// Which component classes trigger events skip: only those that surely keep Component's empty
// handlers; every override, public, private or inherited, is still called.
#include "PhysicsFixture.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"

#include <array>

using namespace physics_test;

namespace {

// Overrides a handler that has nothing to do with triggers, which must not make the class count as
// hearing them.
struct Silent : Component {
    void update() override {}
};

struct HearsStays : Component {
    int stays = 0;
    void onTriggerStay(Collider&) override { ++stays; }
};

// Access control only limits who may name the function. A virtual call through Component still
// reaches a private override, so skipping this class would lose its exits.
class HearsExitsPrivately : public Component {
public:
    int exits = 0;

private:
    void onTriggerExit(Collider&) override { ++exits; }
};

// Declares no handler itself, so looking only at the class's own members would miss the one it
// inherits.
struct InheritsAnEar : HearsStays {};

}  // namespace

// A wrong "false" would silently drop events, while a wrong "true" merely costs a call to an empty
// handler.
TEST(TriggerHearing, IsToldFromTheClassAndDoubtCountsAsHearing) {
    struct Case {
        const char* name;
        bool hears;
        bool expected;
    };
    const Case cases[] = {
        {"no handler", componentType<Silent>().hearsTriggers(), false},
        {"a public stay", componentType<HearsStays>().hearsTriggers(), true},
        {"a private exit", componentType<HearsExitsPrivately>().hearsTriggers(), true},
        {"an inherited stay", componentType<InheritsAnEar>().hearsTriggers(), true},
        {"a rigid body", componentType<RigidBody>().hearsTriggers(), false},
        {"a trigger log", componentType<TriggerLog>().hearsTriggers(), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hears, c.expected) << c.name;
}

// Silent components stand before and between the listeners, so skipping one must not end the walk
// through the object's components.
TEST_F(PhysicsTest, ListenersBehindSilentComponentsHearEveryEvent) {
    GameObject& walker = make("Walker", {0, 0, 0});
    body(walker, false);
    sphere(walker, 0.5f);
    walker.addComponent<Silent>();
    auto* stays = walker.addComponent<InheritsAnEar>();
    walker.addComponent<Silent>();
    auto* exits = walker.addComponent<HearsExitsPrivately>();
    GameObject& zone = make("Zone", {0, 0, 0});
    sphere(zone, 1, true);
    step(3);
    EXPECT_EQ(stays->stays, 2);  // the first step enters, the next two stay
    walker.transform().setPosition({10, 0, 0});
    step();
    EXPECT_EQ(exits->exits, 1);
}

TEST(TriggerHearing, IsToldHandlerByHandler) {
    struct Case {
        const char* name;
        // The order matters: each position stands for one handler, and a class that hears stays
        // must not be marked for enters or exits.
        std::array<bool, 3> hears;  // enter, stay, exit
        std::array<bool, 3> expected;
    };
    const Case cases[] = {
        {"no handler", componentType<Silent>().hearsTrigger, {false, false, false}},
        {"a public stay", componentType<HearsStays>().hearsTrigger, {false, true, false}},
        {"a private exit", componentType<HearsExitsPrivately>().hearsTrigger, {false, false, true}},
        {"an inherited stay", componentType<InheritsAnEar>().hearsTrigger, {false, true, false}},
        {"a rigid body", componentType<RigidBody>().hearsTrigger, {false, false, false}},
        {"a trigger log", componentType<TriggerLog>().hearsTrigger, {true, true, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.hears, c.expected) << c.name;
}

TEST_F(PhysicsTest, AListenerAddedOrRemovedOnAQuietObjectIsHeardFromTheNextStep) {
    GameObject& walker = make("Walker", {0, 0, 0});
    body(walker, false);
    sphere(walker, 0.5f);
    walker.addComponent<Silent>();
    GameObject& zone = make("Zone", {0, 0, 0});
    sphere(zone, 1, true);
    // The contact begins while nobody on the walker listens. It must be tracked all the same, or
    // the late listener would meet an enter instead of a stay.
    step(2);
    auto* late = walker.addComponent<HearsStays>();
    step(3);
    // All three steps count as stays, since the contact is already two steps old when the listener
    // arrives.
    EXPECT_EQ(late->stays, 3);
    rt.scene().destroy(*late);
    // Added before the destroyed listener has been cleared away by a frame, so both changes fall
    // into the same update of the object's count.
    auto* other = walker.addComponent<HearsStays>();
    step(2);
    EXPECT_EQ(other->stays, 2);
    // Index 1 is the stay handler, following the enter, stay, exit order used above.
    EXPECT_EQ(walker.triggerHearers(1), 1) << "the destroyed one no longer counts once removed";
}
