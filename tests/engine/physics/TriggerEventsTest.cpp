// Trigger contacts: enter, stay once per physics step, exit — also when a flag flips or an
// object is hidden or destroyed during the contact.
#include "PhysicsFixture.h"

#include "engine/core/GameObject.h"

using namespace physics_test;

namespace {

/// A static trigger zone at the origin and a floating ball (a rigid body) far from it.
struct Triggers : PhysicsTest {
    // Both pointers refer to objects that belong to the scene. Once a test destroys one of them,
    // its pointer must not be used again.
    GameObject* zone = nullptr;
    GameObject* ball = nullptr;
    // The closing step takes in both objects while they are 5 m apart, well beyond their reach of
    // 1 + 0.25 m, so each test begins without a contact and its first overlap counts as an enter.
    void SetUp() override {
        PhysicsTest::SetUp();
        zone = &make("Zone", {0, 0, 0});
        sphere(*zone, 1, true);
        zone->addComponent<TriggerLog>();
        ball = &make("Ball", {-5, 0, 0});
        body(*ball, false);
        sphere(*ball, 0.25f);
        ball->addComponent<TriggerLog>();
        step();
    }
    // Only sets the transform; the contact changes at the next step. With a reach of 1.25 m, x = 0
    // is inside the zone and x = 5 is outside.
    void moveBall(float x) { ball->transform().setPosition({x, 0, 0}); }
};

// Destroys its own object from inside the event, while the other side of the same contact may
// still have to be told.
struct DestroyOnEnter : Component {
    void onTriggerEnter(Collider&) override { scene().destroy(gameObject()); }
};

struct Destroyer : Component {
    GameObject* target = nullptr;
    void update() override {
        if (target) scene().destroy(*target);
        // Cleared right after the destroy, so the next frame does not pass a dead object to the
        // scene again.
        target = nullptr;
    }
};

struct DestroyOnExit : Component {
    void onTriggerExit(Collider&) override {
        // The handler runs again for later exits, when the object may already be gone, so a failed
        // lookup is simply passed over.
        if (GameObject* o = scene().find("Bystander")) scene().destroy(*o);
    }
};

}  // namespace

// Of the three steps inside, the first gives the enter and the other two a stay each. The first
// step outside gives the exit and the second gives nothing.
TEST_F(Triggers, EnterOnceStayOncePerStepExitOnce) {
    moveBall(0);
    step(3);
    moveBall(5);
    step(2);
    EXPECT_EQ(seenBy("Zone"), (Lines{"Zone: enter Ball/SphereCollider", "Zone: stay Ball/SphereCollider",
                                     "Zone: stay Ball/SphereCollider", "Zone: exit Ball/SphereCollider"}));
    EXPECT_EQ(seenBy("Ball"), (Lines{"Ball: enter Zone/SphereCollider", "Ball: stay Zone/SphereCollider",
                                     "Ball: stay Zone/SphereCollider", "Ball: exit Zone/SphereCollider"}));
}

TEST_F(Triggers, StaysFollowPhysicsStepsNotFrames) {
    moveBall(0);
    // Frames outnumber steps here, so stays counted per frame would come to more than 49. The
    // first of the 50 steps is the enter.
    rt.run(60);  // one second of 1/60 s frames: 50 steps
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Zone: stay Ball/SphereCollider"), 49);
}

TEST_F(Triggers, FlippingTheFlagStartsAndEndsTheContact) {
    // Flipped on the static zone, and on the ball, whose solid collider then leaves its body's shape.
    for (bool flipZone : {true, false}) {
        SCOPED_TRACE(flipZone ? "zone" : "ball");
        journal.clear();
        Collider& flipped = *(flipZone ? zone : ball)->getComponent<Collider>();
        // Both colliders start each pass solid, so the overlap at 0.5 m must stay silent until one
        // flag is set. This also undoes the trigger flag the zone gets in SetUp.
        zone->getComponent<Collider>()->setTrigger(false);
        ball->getComponent<Collider>()->setTrigger(false);
        ball->getComponent<RigidBody>()->setKinematic(true);  // two solids may overlap without a shove
        moveBall(0.5f);
        step();
        EXPECT_TRUE(journal.empty());
        flipped.setTrigger(true);
        // The first step after the flip is the enter and the second the stay. After the flag is
        // cleared, the next step gives the exit and the one after it nothing, although the shapes
        // still overlap.
        step(2);
        flipped.setTrigger(false);
        step(2);
        EXPECT_EQ(seenBy("Zone"), (Lines{"Zone: enter Ball/SphereCollider", "Zone: stay Ball/SphereCollider",
                                         "Zone: exit Ball/SphereCollider"}));
        EXPECT_EQ(seenBy("Ball").size(), 3u);
        // Ends the overlap so that the next pass does not begin inside the zone.
        moveBall(5);
        step();
    }
}

TEST_F(Triggers, HidingEndsTheContactForTheOtherSideOnly) {
    for (bool hideBall : {true, false}) {
        SCOPED_TRACE(hideBall ? "ball hidden" : "zone hidden");
        journal.clear();
        GameObject& hidden = hideBall ? *ball : *zone;
        const std::string shown = hideBall ? "Zone" : "Ball";
        moveBall(0);
        step(2);
        hidden.setActive(false);
        step(2);
        // The hidden object gets no exit of its own; its count stays at two although two more
        // steps have run.
        EXPECT_EQ(seenBy(hidden.name).size(), 2u);  // enter and stay from before
        EXPECT_EQ(seenBy(shown).back(), shown + ": exit " + hidden.name + "/SphereCollider");
        // The shapes never moved apart, yet showing the object again starts a new contact with an
        // enter, not another stay.
        hidden.setActive(true);
        step();
        EXPECT_EQ(seenBy(shown).back(), shown + ": enter " + hidden.name + "/SphereCollider");
        moveBall(5);
        step();
    }
}

// The destroy comes before the next step, so the zone gets its exit without a further stay. The
// ball keeps its two lines and hears no exit.
TEST_F(Triggers, DestroyedBetweenFramesTheBallIsGoneForTheNextStep) {
    moveBall(0);
    step(2);
    scene().destroy(*ball);
    step(3);
    EXPECT_EQ(seenBy("Zone"), (Lines{"Zone: enter Ball/SphereCollider", "Zone: stay Ball/SphereCollider",
                                     "Zone: exit Ball/SphereCollider"}));
    EXPECT_EQ(seenBy("Ball").size(), 2u);
}

// The physics step of a frame comes before update, so both sides still get one more stay in the
// frame that destroys the ball. That is the one line more than when it is destroyed between
// frames.
TEST_F(Triggers, DestroyedByAPerFrameHandlerTheBallEndsItsContactsAsItGoes) {
    moveBall(0);
    step(2);
    zone->addComponent<Destroyer>()->target = ball;
    step(3);
    EXPECT_EQ(seenBy("Zone"), (Lines{"Zone: enter Ball/SphereCollider", "Zone: stay Ball/SphereCollider",
                                     "Zone: stay Ball/SphereCollider", "Zone: exit Ball/SphereCollider"}));
    EXPECT_EQ(seenBy("Ball").size(), 3u);
}

TEST_F(Triggers, AnExitHandlerMayDestroyMoreObjects) {
    // Both balls are in the zone; the exit of one makes the zone destroy the other, while the
    // frame's destroys are being carried out.
    GameObject& bystander = make("Bystander", {0.5f, 0, 0});
    body(bystander, false);
    sphere(bystander, 0.25f);
    zone->addComponent<DestroyOnExit>();
    moveBall(0);
    step();
    // Drops the two enters, so the lines compared below start with the stays of the next step.
    journal.clear();
    zone->addComponent<Destroyer>()->target = ball;
    // In the first frame both balls stay, then update destroys the ball. Its exit reaches
    // DestroyOnExit, which destroys the bystander, whose own exit must still arrive within these
    // two steps.
    step(2);
    EXPECT_EQ(scene().find("Bystander"), nullptr);
    EXPECT_EQ(seenBy("Zone"), (Lines{"Zone: stay Ball/SphereCollider", "Zone: stay Bystander/SphereCollider",
                                     "Zone: exit Ball/SphereCollider", "Zone: exit Bystander/SphereCollider"}));
}

TEST_F(Triggers, AnObjectDestroyedByItsOwnEnterHandlerStillEndsTheContact) {
    // A pickup that goes on touch: both sides hear the enter, the survivor one exit.
    zone->addComponent<DestroyOnEnter>();
    moveBall(0);
    // The destroy does not cut the event short: the ball still hears its enter after or before the
    // zone goes. No stay follows in the later steps, and the zone hears no exit.
    step(3);
    EXPECT_EQ(seenBy("Zone"), (Lines{"Zone: enter Ball/SphereCollider"}));
    EXPECT_EQ(seenBy("Ball"), (Lines{"Ball: enter Zone/SphereCollider", "Ball: exit Zone/SphereCollider"}));
}

TEST_F(PhysicsTest, AContactNeedsARigidBodyOnOneSide) {
    struct Case {
        const char* zoneBody;  // "", "dynamic" or "kinematic"
        const char* otherBody;
        bool contact;
    };
    const Case cases[] = {
        {"", "", false},
        {"", "dynamic", true},
        {"", "kinematic", true},
        {"kinematic", "", true},
        {"kinematic", "kinematic", true},
        {"dynamic", "dynamic", true},
    };
    // An empty kind adds no rigid body, so the object keeps only its collider.
    auto giveBody = [&](GameObject& o, std::string kind) {
        if (kind.empty()) return;
        body(o, false).setKinematic(kind == "kinematic");
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("zone ") + c.zoneBody + " / other " + c.otherBody);
        // The journal is kept through all cases, so each zone needs a name of its own (Zone0,
        // Zone10 and so on) for its lines to be told apart.
        const std::string name = "Zone" + std::to_string(int(x));
        GameObject& zone = make(name, {x, 0, 0});
        giveBody(zone, c.zoneBody);
        sphere(zone, 1, true);
        zone.addComponent<TriggerLog>();
        GameObject& other = make("Other", {x + 0.5f, 0, 0});
        giveBody(other, c.otherBody);
        box(other, Vec3{0.5f});
        step(2);
        // Two steps of overlap give an enter and a stay, or nothing at all if neither side has a
        // body.
        EXPECT_EQ(seenBy(name).size(), c.contact ? 2u : 0u);
        x += 10;
    }
}

TEST_F(PhysicsTest, AChildSensorOfABodySpeaksForItselfAndIgnoresItsOwnBody) {
    GameObject& fighter = make("Fighter", {0, 0, 0});
    body(fighter, false);
    capsule(fighter);
    // The detector has no rigid body; as a child it belongs to the fighter's. Events must still go
    // to its own log, not to the fighter's, which the exact journal check below would reveal.
    GameObject& detector = make("Detector", {0, 1, 0}, &fighter.transform());
    detector.layer = layers::IgnoreRaycast;
    sphere(detector, 3, true);
    detector.addComponent<TriggerLog>();
    fighter.addComponent<TriggerLog>();
    GameObject& player = make("Player", {10, 0, 0});
    body(player, false);
    capsule(player);
    player.addComponent<TriggerLog>();
    step();
    EXPECT_TRUE(journal.empty());  // the fighter's own capsule is inside its detector
    // The player's capsule has a radius of 0.5 m, so its side is 2 m from the detector's axis,
    // well within the 3 m reach.
    player.transform().setPosition({2.5f, 0, 0});
    step();
    EXPECT_EQ(journal, (Lines{"Detector: enter Player/CapsuleCollider", "Player: enter Detector/SphereCollider"}));
    // The detector goes where its body goes.
    fighter.transform().setPosition({-10, 0, 0});
    step(2);
    EXPECT_EQ(seenBy("Detector").back(), "Detector: exit Player/CapsuleCollider");
}

TEST_F(PhysicsTest, AContactNamesTheColliderOfTheBodyThatWasTouched) {
    GameObject& crate = make("Crate", {0, 0, 0});
    body(crate, false);
    box(crate, Vec3{1});
    auto* handle = crate.addComponent<SphereCollider>();
    handle->radius = 0.3f;
    handle->center = {3, 0, 0};
    // The zone spans x = 3 to 4. The handle ends at 3.3 and the box at 0.5, so only the handle can
    // touch it, and the event must name that sphere although the box was added first.
    GameObject& zone = make("Zone", {3.5f, 0, 0});
    sphere(zone, 0.5f, true);
    zone.addComponent<TriggerLog>();
    step();
    EXPECT_EQ(journal, (Lines{"Zone: enter Crate/SphereCollider"}));
}

TEST_F(Triggers, ASceneThatEndsTellsNobody) {
    moveBall(0);
    step(2);
    journal.clear();
    // Must stop on failure: a load that did nothing would leave the journal just as empty.
    ASSERT_TRUE(rt.loadSceneNow("Next"));
    EXPECT_TRUE(journal.empty());
}
