/*
 * Runs an Animator inside a whole Runtime and checks when its state changes become visible, how
 * time moves it and what it logs. A test, or the Fighter component from within its own update,
 * sets triggers and booleans; the animator acts on them later in the frame, in its own phase.
 * Fighter notes the state name at the start of each update, which turns the order of phases into a
 * list that can be compared. Two tables cover visibility and speed, and single tests cover unknown
 * names, a missing controller, a replaced controller and the registered fields.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimTestController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine::Animator;
using engine::Component;

namespace {

constexpr float kFrame = 1.0f / 60;

/// Game code stand-in: acts on a chosen frame and records the state each of its updates sees.
struct Fighter : Component {
    // Set by Rig once both components exist. update() uses it unchecked, so it must be set before
    // the first frame runs.
    Animator* animator = nullptr;
    // Counted from 0. A test that gives no act sets this to -1, which the frame counter never
    // equals; otherwise frame 0 would call an empty std::function, which throws.
    int actOnFrame = 0;
    std::function<void(Animator&)> act;
    std::vector<std::string> seen;
    int frame = 0;

    void update() override {
        // Recorded before act runs, so an entry shows what the update found and not what it
        // caused.
        seen.push_back(animator->currentStateName());
        if (frame++ == actOnFrame) act(*animator);
    }
};

struct Rig {
    engine::Runtime rt;
    engine::GameObject& object = rt.scene().createObject("Peleador");
    Animator* animator = object.addComponent<Animator>();
    Fighter* fighter = object.addComponent<Fighter>();
    Rig() {
        animator->controller = animtest::fighter();
        fighter->animator = animator;
    }
};

struct Visibility {
    const char* what;
    std::function<void(Animator&)> act;
    const char* after;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's text in failures instead
// of the raw bytes of the struct.
void PrintTo(const Visibility& v, std::ostream* os) { *os << v.what; }

class AnimatorNextFrame : public testing::TestWithParam<Visibility> {};

TEST_P(AnimatorNextFrame, WhatAnUpdateFiresShowsFromTheNextUpdateOn) {
    Rig rig;
    rig.fighter->actOnFrame = 1;
    rig.fighter->act = GetParam().act;
    // Frames 0 and 1 see Idle, as act runs in frame 1 after the state was recorded. The animator
    // moves later in that frame, so frames 2 and 3 see the new state.
    rig.rt.run(4, kFrame);
    const std::string after = GetParam().after;
    EXPECT_EQ(rig.fighter->seen, (std::vector<std::string>{"Idle", "Idle", after, after})) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorNextFrame, testing::Values(Visibility{"trigger", [](Animator& a) { a.setTrigger("Golpe1"); }, "Golpe1"}, Visibility{"boolean", [](Animator& a) { a.setBool("Caminar", true); }, "Caminar"}, Visibility{"trigger from any state", [](Animator& a) { a.setTrigger("Dano1"); }, "Dano1"}, Visibility{"reset before use", [](Animator& a) { a.setTrigger("Golpe1"); a.resetTrigger("Golpe1"); }, "Idle"}));

TEST(Animator, AdvancesInTheAnimationPhaseOnly) {
    Rig rig;
    rig.animator->setTrigger("Golpe1");
    EXPECT_TRUE(rig.animator->isTriggerSet("Golpe1"));
    rig.fighter->actOnFrame = -1;
    rig.rt.frame(kFrame);
    EXPECT_TRUE(rig.animator->isInState("Golpe1"));
    EXPECT_FALSE(rig.animator->isTriggerSet("Golpe1"));
    // The frame that entered Golpe1 added no time to it. These 15 frames give 0.25 s, half of its
    // 0.5 s length.
    rig.rt.run(15, kFrame);
    EXPECT_NEAR(rig.animator->timeInState(), 0.25f, 1e-5);
    EXPECT_NEAR(rig.animator->normalizedTime(), 0.5f, 1e-5);
    // Now 30 frames have passed since the entry, which is exactly 0.5 s, and the state ends into
    // Idle.
    rig.rt.run(15, kFrame);
    EXPECT_EQ(rig.animator->currentStateName(), "Idle");
}

TEST(Animator, AtTimeScaleZeroATriggerSwitchesButNoTimePasses) {
    Rig rig;
    rig.fighter->actOnFrame = -1;
    rig.rt.time.timeScale = 0;
    rig.animator->setTrigger("Golpe1");
    rig.rt.run(10, kFrame);
    EXPECT_TRUE(rig.animator->isInState("Golpe1"));
    EXPECT_EQ(rig.animator->timeInState(), 0);
}

struct SpeedCase {
    float speed;
    int frames;
    const char* state;
};
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << "speed " << c.speed << ", " << c.frames << " frames"; }

class AnimatorSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(AnimatorSpeed, ScalesStateTime) {
    Rig rig;
    rig.fighter->actOnFrame = -1;
    rig.animator->speed = GetParam().speed;
    rig.animator->setTrigger("Golpe1");
    // The extra first frame is spent on entering Golpe1; its time starts to count only with the
    // frames after that.
    rig.rt.run(1 + GetParam().frames, kFrame);
    EXPECT_EQ(rig.animator->currentStateName(), GetParam().state);
}

// Golpe1 ends at 0.5 s of scaled time. At speed 2, 14 frames give about 0.47 s and 15 give 0.5 s,
// the same edge as 29 and 30 frames at speed 1. Speeds 0 and -1 don't reach the end even after
// 1000 frames.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorSpeed, testing::Values(SpeedCase{1, 29, "Golpe1"}, SpeedCase{1, 30, "Idle"}, SpeedCase{2, 14, "Golpe1"}, SpeedCase{2, 15, "Idle"}, SpeedCase{0, 1000, "Golpe1"}, SpeedCase{-1, 1000, "Golpe1"}));

TEST(Animator, UnknownNamesWriteOneLineEachAndChangeNothing) {
    Rig rig;
    engine::LogCapture log;
    // The repeats show that a wrong name is logged once per animator, not once per call.
    for (int i = 0; i < 3; ++i) {
        rig.animator->setTrigger("Golpe9");
        rig.animator->setBool("Correr", true);
        EXPECT_FALSE(rig.animator->getBool("Correr"));
    }
    rig.animator->setBool("Golpe1", true);  // a trigger is not a boolean
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Animator on Peleador: Fighter.json has no trigger Golpe9",
                                                     "Animator on Peleador: Fighter.json has no boolean Correr",
                                                     "Animator on Peleador: Fighter.json has no boolean Golpe1"}));
    EXPECT_TRUE(rig.animator->isInState("Idle"));
}

TEST(Animator, WithoutControllerIsEmptyAndSaysSo) {
    engine::Runtime rt;
    auto* a = rt.scene().createObject("Caja").addComponent<Animator>();
    engine::LogCapture log;
    a->setTrigger("Golpe1");
    // The frame adds no line of its own: the single one expected below comes from setTrigger.
    rt.frame(kFrame);
    EXPECT_EQ(a->currentStateName(), "");
    // The current name is empty here, yet asking for the empty name is still false, as there is no
    // state to be in.
    EXPECT_FALSE(a->isInState(""));
    EXPECT_EQ(a->normalizedTime(), 0);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Animator on Caja: no controller, trigger Golpe1 ignored"}));
}

TEST(Animator, ANewControllerStartsOverInItsDefaultState) {
    Rig rig;
    rig.animator->setTrigger("Muerto");
    rig.fighter->actOnFrame = -1;
    rig.rt.frame(kFrame);
    ASSERT_TRUE(rig.animator->isInState("Muerto"));
    rig.animator->controller = animtest::fighter();
    // No frame runs between the assignment and this check, so the new controller must take effect
    // at once and not at the next step.
    EXPECT_TRUE(rig.animator->isInState("Idle"));
    EXPECT_EQ(rig.animator->timeInState(), 0);
}

TEST(Animator, RegistersItsSceneFields) {
    // A registry of the test's own, so the fields found below can only come from
    // registerAnimComponents.
    engine::ComponentRegistry registry;
    engine::registerAnimComponents(registry);
    const auto* type = registry.find("Animator");
    ASSERT_TRUE(type);
    const auto* controller = type->fields.find("controller");
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->type->kind, engine::FieldKind::Asset);
    EXPECT_EQ(controller->type->assetKind, "animator");
    ASSERT_TRUE(type->fields.find("speed"));
    EXPECT_EQ(type->fields.find("speed")->type->kind, engine::FieldKind::Real);
}

}  // namespace
