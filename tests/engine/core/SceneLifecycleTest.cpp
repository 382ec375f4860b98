// Creation steps, per-frame calls, hiding, destroying and scene changes, as the frame runs them.
#include "engine/core/Binding.h"
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Runs small scenes frame by frame and checks when components start, update, receive messages and
// end. Probes append their starts and greetings to one shared journal, whose order is what several
// tests compare, and count their updates in their own fields. The fixture gives each test a new
// runtime and an empty journal. Destroying or loading a scene takes effect in two stages, so
// checks stand both before and after the next frame.
std::vector<std::string> journal;
const Message<void> Hello{"Hello"};

struct Probe : Component {
    int updates = 0;
    float lastDt = -1;
    Probe* spawnOnStart = nullptr;
    void start() override {
        journal.push_back(gameObject().name + ".start");
        // Creates an object while creation steps are being run. The new one is named "Child", so
        // its own start creates nothing and the chain ends there.
        if (gameObject().name == "Spawner") scene().createObject("Child").addComponent<Probe>();
    }
    void update() override {
        ++updates;
        lastDt = runtime().time.deltaTime;
    }
    void onHello() { journal.push_back(gameObject().name + ".Hello"); }
    // Ties the Hello message to onHello; send reaches the probe through this binding.
    static void bind(Binding<Probe>& b) { b.handler<&Probe::onHello>(Hello); }
};

struct Lifecycle : ::testing::Test {
    Runtime rt;
    // The journal outlives the fixture, so entries from an earlier test would otherwise break the
    // exact comparisons.
    void SetUp() override { journal.clear(); }
};

}  // namespace

TEST_F(Lifecycle, AMessageToAFreshObjectArrivesBeforeItsCreationStep) {
    GameObject& o = rt.scene().createObject("Fresh");
    o.addComponent<Probe>();
    // Sent before any frame has run: the handler answers at once, which puts its entry ahead of
    // the start.
    send(o, Hello);
    rt.frame(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"Fresh.Hello", "Fresh.start"}));
}

TEST_F(Lifecycle, CreationStepsRepeatUntilNoneIsPendingAndRunBeforeTheFirstUpdate) {
    rt.scene().createObject("Spawner").addComponent<Probe>();
    rt.frame(1.0f / 60);
    EXPECT_EQ(journal, (std::vector<std::string>{"Spawner.start", "Child.start"}));
    // The child, born during this frame's creation steps, still gets its update in the same frame:
    // one frame, one update.
    EXPECT_EQ(rt.scene().find("Child")->getComponent<Probe>()->updates, 1);
}

TEST_F(Lifecycle, HiddenObjectsAreNotFoundAndStartWhenFirstShown) {
    GameObject& o = rt.scene().createObject("Oculto");
    o.tag = "Fighter";
    auto* p = o.addComponent<Probe>();
    // Hidden before its first frame, so its start is still owed when the three frames below go by.
    o.setActive(false);
    rt.run(3);
    EXPECT_EQ(p->updates, 0);
    EXPECT_EQ(rt.scene().findWithTag("Fighter"), nullptr);
    EXPECT_EQ(rt.scene().find("Oculto"), nullptr);
    o.setActive(true);
    rt.frame(1.0f / 60);
    // Exactly one entry: the start was held back until the object was shown, neither lost nor run
    // while hidden.
    EXPECT_EQ(journal, (std::vector<std::string>{"Oculto.start"}));
    EXPECT_EQ(rt.scene().findAllWithTag("Fighter").size(), 1u);
}

TEST_F(Lifecycle, TimeScaleZeroStillRunsPerFrameHandlersWithZeroFrameTime) {
    auto* p = rt.scene().createObject("P").addComponent<Probe>();
    rt.time.timeScale = 0;
    rt.run(3);
    EXPECT_EQ(p->updates, 3);
    EXPECT_EQ(p->lastDt, 0.0f);
    rt.time.timeScale = 1;
    rt.frame(1.0f);  // a long frame is cut to a third of a second
    EXPECT_FLOAT_EQ(p->lastDt, 1.0f / 3);
}

TEST_F(Lifecycle, DestroyingTakesChildrenAlongAndStopsCallbacksAtOnce) {
    GameObject& parent = rt.scene().createObject("Padre");
    GameObject& child = rt.scene().createObject("Hijo", &parent.transform());
    auto* p = child.addComponent<Probe>();
    rt.frame(1.0f / 60);
    rt.scene().destroy(parent);
    // Destruction reaches the child immediately, before any frame. The objects themselves can
    // still be asked here; the next frame removes them.
    EXPECT_TRUE(child.destroyed());
    EXPECT_EQ(rt.scene().find("Hijo"), nullptr);
    // After the next frame p must not be followed any more; the reference is what can still be
    // asked whether the probe exists.
    Ref<Probe> ref(p);
    rt.frame(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(rt.scene().objects().size(), 0u);
}

TEST_F(Lifecycle, AComponentCanBeDestroyedAlone) {
    GameObject& o = rt.scene().createObject("O");
    auto* a = o.addComponent<Probe>();
    auto* b = o.addComponent<Probe>();
    rt.frame(1.0f / 60);
    rt.scene().destroy(*a);
    // send returns how many handlers it reached. Two probes listen, and the destroyed one is
    // skipped even before a frame has removed it, which leaves 1.
    EXPECT_EQ(send(o, Hello), 1);
    rt.frame(1.0f / 60);
    EXPECT_EQ(o.components().size(), 1u);
    EXPECT_EQ(o.getComponent<Probe>(), b);
}

TEST_F(Lifecycle, ASceneLoadWaitsForTheEndOfTheFrameAndEndsEveryObject) {
    Runtime loading({.makePhysics = {}, .populateScene = [](Scene& s) { s.createObject("Nuevo"); return true; }, .pollEvents = {}, .render = {}});
    GameObject& old = loading.scene().createObject("Viejo");
    Ref<GameObject> ref(&old);
    loading.loadScene("Otra");
    // loadScene only makes a request, so the old object stays valid until the frame below carries
    // it out.
    EXPECT_TRUE(ref);
    loading.frame(1.0f / 60);
    EXPECT_FALSE(ref);
    EXPECT_EQ(loading.scene().name(), "Otra");
    EXPECT_TRUE(loading.scene().find("Nuevo"));
}

namespace {
// Kept outside the components, since it is read after they are gone.
int destroyedCount = 0;
struct Counted : Component {
    void onDestroy() override { ++destroyedCount; }
};
}  // namespace

TEST_F(Lifecycle, EveryComponentHearsOfItsEndOnceEvenWhenDestroyedTwoWays) {
    destroyedCount = 0;
    GameObject& o = rt.scene().createObject("O");
    auto* a = o.addComponent<Counted>();
    o.addComponent<Counted>();
    rt.scene().destroy(*a);
    // The first component is already destroyed when its owner goes too. Two components must give
    // 2, not 3.
    rt.scene().destroy(o);
    rt.frame(1.0f / 60);
    EXPECT_EQ(destroyedCount, 2);
    {
        // No frame runs in this block: leaving it destroys the runtime, and that alone must end
        // the component and raise the count from 2 to 3.
        Runtime other;
        other.scene().createObject("P").addComponent<Counted>();
    }
    EXPECT_EQ(destroyedCount, 3) << "ending a scene ends its components";
}
