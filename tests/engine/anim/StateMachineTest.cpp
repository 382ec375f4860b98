/*
 * Drives a bare StateMachine, without a scene or Runtime, through short scripts and checks where
 * it ends. Each table row is a list of triggers, booleans and time steps; play() feeds them in
 * order to a machine on the shared test controller, and the test compares the state's name and,
 * where given, its time. Triggers and booleans only take effect in a step, so a script that ends
 * without one shows the state unchanged.
 */
#include "engine/anim/StateMachine.h"

#include "engine/anim/AnimTestController.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

using engine::StateMachine;

namespace {

constexpr double kFrame = 1.0 / 60;

// One line of a script: fire a trigger, set a boolean, or step some frames of some length.
struct Fire {
    const char* trigger;
};
struct Set {
    const char* boolean;
    bool value;
};
// A step of 0 seconds still counts: it lets a waiting transition happen while no time passes, as
// in a paused game.
struct Step {
    double seconds;
    int times = 1;
};
using Op = std::variant<Fire, Set, Step>;

struct Case {
    const char* what;
    std::vector<Op> script;
    const char* state;
    double time = -1;       ///< expected time in state; -1: not checked
    float normalized = -1;  ///< expected normalized time; -1: not checked
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

// Each op holds one alternative, so just one of the three branches acts on it. Names are looked up
// in the controller, since the machine takes triggers and booleans by what the lookups return; the
// machine must therefore have a controller.
void play(StateMachine& m, const std::vector<Op>& script) {
    const auto& c = *m.controller();
    for (const Op& op : script) {
        if (auto* f = std::get_if<Fire>(&op)) m.setTrigger(c.findTrigger(f->trigger), true);
        if (auto* s = std::get_if<Set>(&op)) m.setBool(c.findBoolean(s->boolean), s->value);
        if (auto* s = std::get_if<Step>(&op))
            for (int i = 0; i < s->times; ++i) m.step(static_cast<float>(s->seconds));  // as frames give it
    }
}

class AnimStateMachine : public testing::TestWithParam<Case> {};

TEST_P(AnimStateMachine, EndsInTheExpectedState) {
    const Case& c = GetParam();
    StateMachine m(animtest::fighter());
    play(m, c.script);
    EXPECT_EQ(m.currentState()->name, c.state);
    if (c.time >= 0) {
        // The tolerance is needed because time is fed in as floats, and 0.1 or 1/60 has no exact
        // float value.
        EXPECT_NEAR(m.timeInState(), c.time, 1e-5);
    }
    if (c.normalized >= 0) {
        EXPECT_NEAR(m.normalizedTime(), c.normalized, 1e-5);
    }
}

// Golpe1 and Guardia last 0.5 s and Dano1 0.3 s. The step that enters a state adds no time to it.
// Guardia loops and may leave only where a cycle ends: 0.2 + 0.2 s stays, while 0.2 s plus 18
// frames reaches 0.5 s and leaves. With Soltar set at 0.6 s the next end is 1.0 s, so 0.3 s more
// stays and 0.4 s more leaves. Normalized time grows past 1 in a loop, 0.9 s being 1.8, but holds
// at 1 in a one-shot while its seconds go on.
INSTANTIATE_TEST_SUITE_P(Table, AnimStateMachine, testing::Values(Case{"starts in the default state", {}, "Idle", 0, 0}, Case{"a trigger waits for the step", {Fire{"Golpe1"}}, "Idle"}, Case{"a trigger moves on the step", {Fire{"Golpe1"}, Step{kFrame}}, "Golpe1", 0}, Case{"the entered state's time starts at 0", {Fire{"Golpe1"}, Step{kFrame}, Step{0.1}}, "Golpe1", 0.1, 0.2f}, Case{"a boolean true walks", {Set{"Caminar", true}, Step{kFrame}}, "Caminar"}, Case{"the boolean false stops", {Set{"Caminar", true}, Step{kFrame}, Set{"Caminar", false}, Step{kFrame}}, "Idle"}, Case{"a one-shot ends into idle", {Fire{"Golpe1"}, Step{kFrame}, Step{0.5}}, "Idle", 0}, Case{"not before its end", {Fire{"Golpe1"}, Step{kFrame}, Step{0.49}}, "Golpe1"}, Case{"30 frames of 1/60 s end 0.5 s", {Fire{"Golpe1"}, Step{kFrame}, Step{kFrame, 30}}, "Idle"}, Case{"three 0.1 s steps end 0.3 s (float sums fall short)", {Fire{"Dano1"}, Step{0}, Step{0.1, 3}}, "Idle"}, Case{"two do not", {Fire{"Dano1"}, Step{0}, Step{0.1, 2}}, "Dano1"}, Case{"29 frames do not", {Fire{"Golpe1"}, Step{kFrame}, Step{kFrame, 29}}, "Golpe1"}, Case{"a trigger no transition uses stays set", {Fire{"Golpe2"}, Step{kFrame, 10}, Fire{"Golpe1"}, Step{kFrame}, Step{0.5}}, "Golpe2"}, Case{"a used trigger is consumed", {Fire{"Golpe1"}, Step{kFrame}, Step{0.5}, Step{kFrame}}, "Idle"}, Case{"trigger with end waits for the end", {Fire{"Golpe1"}, Step{kFrame}, Fire{"Golpe2"}, Step{0.3}}, "Golpe1"}, Case{"any state interrupts", {Fire{"Golpe1"}, Step{kFrame}, Fire{"Dano1"}, Step{kFrame}}, "Dano1", 0}, Case{"a trigger from any state restarts its own state", {Fire{"Dano1"}, Step{kFrame}, Step{0.2}, Fire{"Dano1"}, Step{0}}, "Dano1", 0}, Case{"at most one transition per step", {Set{"Caminar", true}, Fire{"Dano1"}, Step{kFrame}, Step{0.3}}, "Idle"}, Case{"the next step takes the next one", {Set{"Caminar", true}, Fire{"Dano1"}, Step{kFrame}, Step{0.3}, Step{0}}, "Caminar"}, Case{"a looping state stays", {Step{2.5}}, "Idle", 2.5, 2.5f}, Case{"a loop waits for its cycle's end", {Fire{"Guardia"}, Step{kFrame}, Step{0.2}, Set{"Soltar", true}, Step{0.2}}, "Guardia", 0.4}, Case{"and leaves there", {Fire{"Guardia"}, Step{kFrame}, Step{0.2}, Set{"Soltar", true}, Step{kFrame, 18}}, "Idle"}, Case{"a later cycle's end too", {Fire{"Guardia"}, Step{kFrame}, Step{0.6}, Set{"Soltar", true}, Step{0.3}}, "Guardia", 0.9, 1.8f}, Case{"crossing the second end", {Fire{"Guardia"}, Step{kFrame}, Step{0.6}, Set{"Soltar", true}, Step{0.4}}, "Idle"}, Case{"a one-shot with no way out holds at 1", {Fire{"Muerto"}, Step{kFrame}, Step{3}}, "Muerto", 3, 1.0f}, Case{"paused: a trigger still moves", {Fire{"Golpe1"}, Step{0}}, "Golpe1", 0}, Case{"paused: no time passes", {Fire{"Golpe1"}, Step{0}, Step{0, 100}}, "Golpe1", 0}));

TEST(AnimStateMachine, WithoutControllerDoesNothing) {
    StateMachine m;
    // No transition happens, so step() reports false.
    EXPECT_FALSE(m.step(1));
    EXPECT_EQ(m.currentState(), nullptr);
    EXPECT_EQ(m.normalizedTime(), 0);
}

}  // namespace
