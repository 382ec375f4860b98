// Whether an object counts as shown: its own flag and every parent's, kept up to date on show,
// hide and re-parenting, with callbacks only for the objects whose state really changes.
#include "engine/core/Binding.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts the callbacks it gets. Its bind is empty because it handles no messages.
struct Watcher : Component {
    int enabled = 0, disabled = 0, updates = 0;
    void onEnable() override { ++enabled; }
    void onDisable() override { ++disabled; }
    void update() override { ++updates; }
    static void bind(Binding<Watcher>&) {}
};

struct Hierarchy : ::testing::Test {
    Runtime rt;
    // Without a parent the object is made at the top of the scene.
    GameObject& make(const char* name, GameObject* parent = nullptr) {
        return rt.scene().createObject(name, parent ? &parent->transform() : nullptr);
    }
};

}  // namespace

TEST_F(Hierarchy, HidingAParentHidesItsDescendantsAndShowingItBringsBackOnlyThoseShownThemselves) {
    GameObject& root = make("Raiz");
    GameObject& a = make("A", &root);
    GameObject& b = make("B", &a);
    GameObject& off = make("Apagado", &root);
    auto* wb = b.addComponent<Watcher>();
    auto* wOff = off.addComponent<Watcher>();
    // Hidden before its parent is, so its one onDisable has already been counted when the root
    // goes.
    off.setActive(false);
    EXPECT_TRUE(b.activeInHierarchy());
    EXPECT_FALSE(off.activeInHierarchy());

    root.setActive(false);
    EXPECT_FALSE(a.activeInHierarchy());
    EXPECT_FALSE(b.activeInHierarchy());
    // Hiding the root leaves the flags of its descendants alone, which is how showing it later can
    // tell B from the object hidden by itself.
    EXPECT_TRUE(b.activeSelf());
    EXPECT_EQ(wb->disabled, 1);
    EXPECT_EQ(wOff->disabled, 1) << "only from its own hiding, not again with its parent";

    root.setActive(true);
    EXPECT_TRUE(b.activeInHierarchy());
    EXPECT_FALSE(off.activeInHierarchy()) << "its own flag is still off";
    // The count runs from addComponent on, so adding, hiding and showing together come to a single
    // onEnable.
    EXPECT_EQ(wb->enabled, 1);
    EXPECT_EQ(wOff->enabled, 0);
}

TEST_F(Hierarchy, ReParentingUnderAHiddenObjectHidesAndBackShows) {
    GameObject& hidden = make("Oculto");
    hidden.setActive(false);
    GameObject& mover = make("Movil");
    GameObject& child = make("Hijo", &mover);
    auto* w = child.addComponent<Watcher>();
    rt.frame(1.0f / 60);
    EXPECT_EQ(w->updates, 1);

    // The child moves along with its parent and ends two levels below the hidden object, so the
    // change has to travel past the object that was moved.
    mover.transform().setParent(&hidden.transform());
    EXPECT_FALSE(mover.activeInHierarchy());
    EXPECT_FALSE(child.activeInHierarchy());
    rt.run(3);
    EXPECT_EQ(w->updates, 1) << "a hidden object gets no per-frame calls";
    // A search by name passes over hidden objects, even though this one still exists.
    EXPECT_EQ(rt.scene().find("Hijo"), nullptr);

    // Neither object's own flag was ever cleared, so leaving the hidden parent is enough to show
    // both.
    mover.transform().setParent(nullptr);
    EXPECT_TRUE(child.activeInHierarchy());
    rt.frame(1.0f / 60);
    EXPECT_EQ(w->updates, 2);
}

TEST_F(Hierarchy, AHundredThousandDeepChainIsShownAndHiddenWithoutRecursion) {
    // Built at run time, where no file limit applies: a recursive walk would overflow the stack.
    GameObject& root = make("Raiz");
    GameObject* last = &root;
    // Each object becomes the parent of the next, which puts the last one 100,000 levels below the
    // root.
    for (int i = 0; i < 100000; ++i) last = &make("N", last);
    // Only the deepest object watches, so one callback there shows that the walk got all the way
    // down.
    auto* w = last->addComponent<Watcher>();
    root.setActive(false);
    EXPECT_FALSE(last->activeInHierarchy());
    EXPECT_EQ(w->disabled, 1);
    root.setActive(true);
    EXPECT_TRUE(last->activeInHierarchy());
    EXPECT_EQ(w->enabled, 1);
    rt.scene().destroy(root);
    // Destroying marks the whole chain at once, but the objects leave the scene's list only with
    // the next frame. That is why last may still be read here and not after it.
    EXPECT_TRUE(last->destroyed());
    rt.frame(1.0f / 60);
    EXPECT_TRUE(rt.scene().objects().empty());
}
