// Delivery of by-name messages: who runs, in what order, and what a sender sees.
#include "engine/core/Binding.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Send.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const Message<std::int32_t> Hit{"Hit"};
const Message<float> Heal{"Heal"};
const Message<void> Ping{"Ping"};
const Message<Vec3> Push{"Push"};

// The scene builds the components, so they cannot be handed a list; they write through this
// pointer, which must be set before any Hit is delivered.
std::vector<std::string>* journal = nullptr;

struct Target : Component {
    // -99 is sent by no test, so finding it later means that the handler never ran.
    std::int32_t lastHit = -99;
    float lastHeal = -99;
    Vec3 lastPush{0};
    void onHit(std::int32_t d) {
        lastHit = d;
        journal->push_back(gameObject().name + ".Target.Hit");
    }
    void onHeal(float v) { lastHeal = v; }
    void onPush(Vec3 p) { lastPush = p; }
    static void bind(Binding<Target>& b) {
        b.handler<&Target::onHit>(Hit).handler<&Target::onHeal>(Heal).handler<&Target::onPush>(Push);
    }
};

struct Echo : Component {
    GameObject* relayTo = nullptr;
    void onHit(std::int32_t d) {
        journal->push_back("Echo.Hit begin");
        // The value goes up by one on the way, so the receiver's record tells the relayed message
        // from the first.
        if (relayTo) send(*relayTo, Hit, d + 1);
        journal->push_back("Echo.Hit end");
    }
    static void bind(Binding<Echo>& b) { b.handler<&Echo::onHit>(Hit); }
};

struct Clash : Component {
    void a() {}
    void b(std::int32_t) {}
    // One name with two argument types, none and an integer, which binding has to refuse.
    static void bind(Binding<Clash>& b) { b.handler<&Clash::a>("Both").handler<&Clash::b>("Both"); }
};

class Messages : public ::testing::Test {
protected:
    // Each test has its own list, so the pointer is set anew every time.
    void SetUp() override { journal = &lines; }
    Runtime rt;
    std::vector<std::string> lines;
    LogCapture log;
};

}  // namespace

TEST_F(Messages, EveryComponentWithTheHandlerRunsItBeforeTheSendReturns) {
    GameObject& o = rt.scene().createObject("Peleador");
    auto* first = o.addComponent<Target>();
    auto* second = o.addComponent<Target>();
    // send returns how many handlers ran; two components of one type on the same object count as
    // two.
    EXPECT_EQ(send(o, Hit, 7), 2);
    EXPECT_EQ(first->lastHit, 7);
    EXPECT_EQ(second->lastHit, 7);
}

TEST_F(Messages, AHandlerThatSendsRunsTheReceiverInsideItsOwnRun) {
    GameObject& a = rt.scene().createObject("A");
    GameObject& b = rt.scene().createObject("B");
    a.addComponent<Echo>()->relayTo = &b;
    auto* t = b.addComponent<Target>();
    send(a, Hit, 1);
    // The receiver's entry stands between the two of Echo, so the inner send is not queued until
    // the outer handler has returned.
    EXPECT_EQ((std::vector<std::string>{"Echo.Hit begin", "B.Target.Hit", "Echo.Hit end"}), lines);
    EXPECT_EQ(t->lastHit, 2);
}

TEST_F(Messages, AMissingReceiverWritesOneLineAndNothingElse) {
    GameObject& wall = rt.scene().createObject("Pared");
    // Having no receiver is no failure: the result is 0, and the log line is the only trace.
    EXPECT_EQ(send(wall, Ping), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "SendMessage Ping has no receiver on 'Pared'");
}

TEST_F(Messages, HiddenAndDestroyedObjectsReceiveNothing) {
    GameObject& hidden = rt.scene().createObject("Hidden");
    auto* t = hidden.addComponent<Target>();
    hidden.setActive(false);
    send(hidden, Hit, 3);
    GameObject& gone = rt.scene().createObject("Gone");
    auto* g = gone.addComponent<Target>();
    // No frame runs after this, so the object is refused from the moment it is destroyed, not only
    // once it has left the scene.
    rt.scene().destroy(gone);
    send(gone, Hit, 3);
    EXPECT_EQ(t->lastHit, -99);
    EXPECT_EQ(g->lastHit, -99);
    // Both sends are reported just like one to an object that has no handler.
    EXPECT_EQ(log.count("has no receiver"), 2);
}

TEST_F(Messages, ArgumentsConvertOnlyBetweenNumbers) {
    struct Row {
        MessageArg sent;
        MessageId to;
        std::int32_t hit;
        float heal;
        bool reported;
    };
    // Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3, where cutting off the
    // fraction would give 2 and -2. A bool is not taken as a number although C++ would convert it,
    // text is not parsed, and a missing argument does not become 0. Those three leave the handler
    // uncalled and write one line.
    const Row rows[] = {
        {MessageArg{2.5f}, Hit.id, 3, -99, false},
        {MessageArg{-2.5f}, Hit.id, -3, -99, false},
        {MessageArg{2.49f}, Hit.id, 2, -99, false},
        {MessageArg{0.0f}, Hit.id, 0, -99, false},
        {MessageArg{std::int32_t{7}}, Heal.id, -99, 7.0f, false},
        {MessageArg{true}, Hit.id, -99, -99, true},
        {MessageArg{std::string("5")}, Heal.id, -99, -99, true},
        {MessageArg{}, Hit.id, -99, -99, true},
    };
    for (const Row& r : rows) {
        GameObject& o = rt.scene().createObject("T");
        auto* t = o.addComponent<Target>();
        // Cleared for each row, so that the count below covers this send alone.
        log.clear();
        sendMessage(o, r.to, r.sent);
        EXPECT_EQ(t->lastHit, r.hit);
        EXPECT_FLOAT_EQ(t->lastHeal, r.heal);
        EXPECT_EQ(log.lines().size(), r.reported ? 1u : 0u);
    }
}

TEST_F(Messages, ANameBoundTwiceWithDifferentArgumentTypesIsRefused) {
    // Asking for the type is enough to run its bind, so the clash shows before any such component
    // exists.
    EXPECT_THROW(componentType<Clash>(), std::logic_error);
}

TEST_F(Messages, SendingByNameReachesTheSameHandlers) {
    GameObject& o = rt.scene().createObject("T");
    auto* t = o.addComponent<Target>();
    // The name is plain text here, with no Message constant to fix the argument type at compile
    // time.
    sendByName(o, "Push", Vec3{1, 2, 3});
    EXPECT_EQ(t->lastPush, (Vec3{1, 2, 3}));
}
