// Timed sequences, delayed and repeating calls on the game clock.
#include "engine/core/Binding.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives sequences and delayed calls with fixed frame steps and checks on which frame each one
// acts. The component logs every step, mostly with the frame count, so a test can compare the
// exact frames. Time advances only through the runtime's frames, so a wait ends on the first frame
// whose game time reaches it.
struct Swinger : Component {
    std::vector<std::string> steps;
    Sequence swing(double seconds) {
        steps.push_back("first:" + std::to_string(runtime().time.frameCount));
        co_await wait(seconds);
        steps.push_back("hit:" + std::to_string(runtime().time.frameCount));
    }
    void A() { steps.push_back("A"); }
    void B() { steps.push_back("B"); }
    void Tick() { steps.push_back("tick:" + std::to_string(runtime().time.frameCount)); }
    static void bind(Binding<Swinger>& b) {
        b.handler<&Swinger::A>("A").handler<&Swinger::B>("B").handler<&Swinger::Tick>("Tick");
    }
};

struct Fixture : ::testing::Test {
    Runtime rt;
    // Member order matters: the object needs the runtime above it, and the component below needs
    // the object.
    GameObject& o = rt.scene().createObject("Fighter");
    Swinger* s = o.addComponent<Swinger>();
};

}  // namespace

using Sequences = Fixture;

TEST_F(Sequences, TheFirstStepRunsInsideTheCaller) {
    // run carries the sequence up to its co_await before returning. No frame has passed, hence the
    // 0 in the log.
    s->run(s->swing(0.25));
    EXPECT_EQ(s->steps, (std::vector<std::string>{"first:0"}));
}

TEST_F(Sequences, LaterStepsResumeOnTheFirstFrameAfterTheWait) {
    struct Row {
        double wait;
        float frame;
        std::uint64_t resumesAt;
    };
    // A wait of 0.25 at 0.05 per frame takes 5 frames, and at 1/60 it takes 15. A wait of 0.26 at
    // 0.05 needs 5.2 and so rounds up to 6. Even a zero wait resumes on the next frame, not at
    // once.
    for (const Row& r : {Row{0.25, 0.05f, 5}, Row{0.25, 1.0f / 60, 15}, Row{0.0, 0.05f, 1}, Row{0.26, 0.05f, 6}}) {
        Runtime rt2;
        auto* sw = rt2.scene().createObject("F").addComponent<Swinger>();
        sw->run(sw->swing(r.wait));
        rt2.run(20, r.frame);
        ASSERT_EQ(sw->steps.size(), 2u) << r.wait << " at " << r.frame;
        EXPECT_EQ(sw->steps[1], "hit:" + std::to_string(r.resumesAt)) << r.wait << " at " << r.frame;
    }
}

TEST_F(Sequences, SameDelayCallsRunInRegistrationOrder) {
    // B goes first so that sorting by name would give the wrong order.
    s->invoke("B", 0.5f);
    s->invoke("A", 0.5f);
    rt.run(40);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"B", "A"}));
}

TEST_F(Sequences, RepeatingCallsKeepTheirPeriod) {
    s->invokeRepeating("Tick", 0.1f, 0.2f);
    // The first call falls due at 0.1, which is frame 1; each later one comes 0.2, or two frames,
    // after: 3, 5 and 7.
    rt.run(7, 0.1f);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"tick:1", "tick:3", "tick:5", "tick:7"}));
}

TEST_F(Sequences, TimeScaleZeroFreezesWaitsAndCalls) {
    s->run(s->swing(0.1));
    s->invoke("A", 0.1f);
    s->invokeRepeating("Tick", 0.1f, 0.1f);
    rt.time.timeScale = 0;
    rt.run(100);
    // Only the entry from the first step, which ran inside the call to run; a hundred frames of
    // zero length bring nothing due.
    EXPECT_EQ(s->steps.size(), 1u);
    EXPECT_EQ(rt.time.deltaTime, 0.0f);
    rt.time.timeScale = 1;
    rt.run(7);
    // The first step plus the hit, A and one tick, all due at 0.1. The second tick is due at 0.2,
    // which these seven frames do not reach.
    EXPECT_EQ(s->steps.size(), 4u);
}

TEST_F(Sequences, DestroyingTheObjectEndsItsSequencesAndCalls) {
    s->run(s->swing(0.1));
    s->invokeRepeating("Tick", 0.0f, 0.05f);
    rt.frame(0.05f);
    const auto before = s->steps;
    rt.scene().destroy(o);
    Ref<Swinger> ref(s);
    rt.run(30);
    EXPECT_FALSE(ref);
    // Neither the unfinished wait nor the repeating call may stay queued, as both would act on a
    // component that is gone.
    EXPECT_EQ(rt.scene().scheduler().pending(), 0u);
}

TEST_F(Sequences, DelayedDestroyKeepsTheObjectUntilThen) {
    Ref<GameObject> ref(&o);
    rt.scene().destroy(o, 0.5f);
    // The half second ends between the 29th and the 31st frame, so the object is checked on either
    // side.
    rt.run(29);
    EXPECT_TRUE(ref);
    rt.run(2);
    EXPECT_FALSE(ref);
}
