// The sounds of animation states: a state's "enterSound" plays on the animator's own voice
// each time the state is entered, and the shipped controllers name sounds that exist.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Assets.h"
#include "support/Speakers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using engine::Animator;
using engine::AnimatorController;

namespace {

// One 60 Hz frame in seconds. The frame counts in the tests turn into state time through it: 12
// frames are 0.2 s, 24 frames are 0.4 s.
constexpr float kFrame = 1.0f / 60;

// Parses controller text under the fixed name "test.json". EXPECT_TRUE records a failure with the
// parser's message but doesn't stop the test, so on bad text the caller still receives the null
// pointer.
std::shared_ptr<const AnimatorController> controller(const std::string& text) {
    std::string error;
    auto c = AnimatorController::parse(text, "test.json", error);
    EXPECT_TRUE(c) << error;
    return c;
}

// Golpe1 can be entered from any state, itself included, because its transition starts at "*". It
// lasts 0.4 s, or 24 frames, and then leaves for Idle without a trigger. Other tests cut the sound
// path out of this text by search and fixed length, so a change of its spelling must be carried
// over to them.
const char* kSwing = R"({
  "triggers": ["Golpe1"],
  "default": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true},
    {"name": "Golpe1", "length": 0.4, "enterSound": "sounds/swing.wav"}
  ],
  "transitions": [
    {"from": "*", "to": "Golpe1", "trigger": "Golpe1"},
    {"from": "Golpe1", "to": "Idle", "atEnd": true}
  ]
})";

// Members are built in the order they stand, so rt has to come first: the scene object and the
// speakers are both made from it. The constructor body runs after that, and sets the asset root,
// the audio loading and the controller before a test runs its first frame.
struct Rig {
    Rig() {
        rt.assets.setRoot(CALLEJON_SOURCE_ASSETS);
        engine::registerAudioAssets(rt.assets);
        animator->controller = controller(kSwing);
    }
    engine::Runtime rt;
    engine::GameObject& object = rt.scene().createObject("Peleador");
    Animator* animator = object.addComponent<Animator>();
    testing_support::Speakers speakers{rt};
};

}  // namespace

TEST(AnimatorSounds, EnteringAStatePlaysItsClipOnceAndEachReentryAgain) {
    Rig r;
    r.rt.run(3, kFrame);
    EXPECT_TRUE(r.speakers.played.empty()) << "the default state is silent";
    r.animator->setTrigger("Golpe1");
    r.rt.run(1, kFrame);
    ASSERT_EQ(r.animator->currentStateName(), "Golpe1");
    ASSERT_EQ(r.speakers.played.size(), 1u);
    EXPECT_NE(r.speakers.played[0].find("swing.wav"), std::string::npos);
    // 12 frames are 0.2 s, half of the state's 0.4 s, so the animator is still in Golpe1 when the
    // trigger is set again below.
    r.rt.run(12, kFrame);
    EXPECT_EQ(r.animator->voice().playCount(), 1) << "staying in the state plays nothing more";
    r.animator->setTrigger("Golpe1");
    r.rt.run(1, kFrame);
    EXPECT_EQ(r.animator->voice().playCount(), 2) << "a swing restarted is heard again";
    // 40 frames are about 0.67 s, past the 0.4 s end of the restarted swing. The return to Idle is
    // an entry too, but Idle names no sound, so the count stays at 2.
    r.rt.run(40, kFrame);
    ASSERT_EQ(r.animator->currentStateName(), "Idle");
    EXPECT_EQ(r.animator->voice().playCount(), 2);
}

TEST(AnimatorSounds, AMissingSoundIsToldOnceAndTheStateStillPlays) {
    Rig r;
    std::string text = kSwing;
    // 16 is the length of sounds/swing.wav, so the quotes around it stay and the JSON remains
    // valid.
    text.replace(text.find("sounds/swing.wav"), 16, "sounds/nope.wav");
    r.animator->controller = controller(text);
    engine::LogCapture log;
    // Each pass enters Golpe1 again, since two frames are far short of its 0.4 s. That makes three
    // attempts at the missing sound, against the single log line expected below.
    for (int i = 0; i < 3; ++i) {
        r.animator->setTrigger("Golpe1");
        r.rt.run(2, kFrame);
    }
    EXPECT_EQ(r.animator->currentStateName(), "Golpe1");
    EXPECT_EQ(log.count("sounds/nope.wav"), 1);
    EXPECT_TRUE(r.speakers.played.empty());
}

TEST(AnimatorSounds, AnEnterSoundMustNameAFile) {
    std::string text = kSwing;
    // 18 is the 16 characters of the path plus its two quotes. What remains is well-formed JSON
    // with a number as the value, so the refusal comes from the check of the field's type and not
    // from the JSON syntax.
    text.replace(text.find("\"sounds/swing.wav\""), 18, "3");
    std::string error;
    EXPECT_FALSE(AnimatorController::parse(text, "bad.json", error));
    EXPECT_NE(error.find("\"enterSound\" must name a sound file"), std::string::npos) << error;
    EXPECT_NE(error.find("Golpe1"), std::string::npos) << error;
}

TEST(AnimatorSounds, TheShippedControllersSoundEveryBlowFlinchAndPickUp) {
    struct Row {
        const char* controller;
        const char* state;
        const char* sound;
    };
    const Row rows[] = {
        {"Player.json", "Golpe1", "sounds/swing.wav"},
        {"Player.json", "Golpe2", "sounds/swing.wav"},
        {"Player.json", "Golpe3", "sounds/swing.wav"},
        {"Player.json", "GolpeArma1", "sounds/swing.wav"},
        {"Player.json", "GolpeArma2", "sounds/swing.wav"},
        {"Player.json", "GolpeArma3", "sounds/swing.wav"},
        {"Player.json", "GolpeEspecial", "sounds/swing.wav"},
        {"Player.json", "Dano1", "sounds/punch_light.wav"},
        {"Player.json", "Dano2", "sounds/punch_heavy.wav"},
        {"Player.json", "RecojerArma", "sounds/pickup.wav"},
        {"Peleador.json", "Golpe1", "sounds/swing.wav"},
        {"Peleador.json", "Golpe2", "sounds/swing.wav"},
        {"Peleador.json", "Golpe3", "sounds/swing.wav"},
        {"Peleador.json", "Dano1", "sounds/punch_light.wav"},
        {"Peleador.json", "Dano2", "sounds/punch_heavy.wav"},
        {"Gefe.json", "Golpe1", "sounds/swing.wav"},
        {"Gefe.json", "Golpe3", "sounds/swing.wav"},
        {"Gefe.json", "GolpeEspecial", "sounds/swing.wav"},
        {"Gefe.json", "Esquivar", "sounds/swing.wav"},
        {"Gefe.json", "Dano1", "sounds/punch_light.wav"},
        {"Gefe.json", "Dano2", "sounds/punch_heavy.wav"},
    };
    const std::filesystem::path assets = CALLEJON_SOURCE_ASSETS;
    for (const Row& r : rows) {
        std::string error;
        auto c = AnimatorController::load(assets / "animators" / r.controller, error);
        ASSERT_TRUE(c) << error;
        const int i = c->findState(r.state);
        // Stops the test on a name that isn't found, before the index is used on the states below.
        ASSERT_GE(i, 0) << r.controller << " " << r.state;
        EXPECT_EQ(c->states[i].enterSound, r.sound) << r.controller << " " << r.state;
    }
    // Whatever any shipped controller declares is on disk.
    for (const auto& entry : std::filesystem::directory_iterator(assets / "animators")) {
        std::string error;
        auto c = AnimatorController::load(entry.path(), error);
        ASSERT_TRUE(c) << error;
        for (const auto& s : c->states) {
            if (s.enterSound.empty()) continue;
            // Sound paths are joined to the asset root, not to the animators folder that holds the
            // controller.
            EXPECT_TRUE(std::filesystem::is_regular_file(assets / s.enterSound)) << entry.path() << " " << s.name;
        }
    }
}
