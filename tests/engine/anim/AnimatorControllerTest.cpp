/*
 * Checks the JSON reader for animator controllers from two sides: text handed straight to the
 * parser, and files loaded through the asset cache. A well-formed sample shows how names turn into
 * indices, and a table of broken texts pins the exact message for each mistake. The last test
 * writes the same sample and a broken file to a temporary folder, where messages begin with the
 * full path instead of a short source name.
 */
#include "engine/anim/AnimModule.h"
#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using engine::AnimatorController;

namespace {

// The fixed source name is the prefix that the messages in the table expect.
std::shared_ptr<const AnimatorController> parse(const std::string& text, std::string& error) {
    return AnimatorController::parse(text, "T.json", error);
}

// The default is the second state and the any-state transition is written last, so neither a
// default left at index 0 nor plain file order can pass the test.
const char* kTwoStates = R"({
  "triggers": ["Go"], "booleans": ["Walk"], "default": "B",
  "states": [ {"name": "A", "length": 0.5}, {"name": "B", "length": 2, "loop": true} ],
  "transitions": [
    {"from": "A", "to": "B", "atEnd": true},
    {"from": "*", "to": "A", "trigger": "Go", "when": {"Walk": false}}
  ]
})";

}  // namespace

TEST(AnimatorController, ReadsStatesParametersAndTransitionsAnyStateFirst) {
    std::string error;
    auto c = parse(kTwoStates, error);
    ASSERT_TRUE(c) << error;
    ASSERT_EQ(c->states.size(), 2u);
    EXPECT_EQ(c->states[0].name, "A");
    EXPECT_FLOAT_EQ(c->states[0].length, 0.5f);
    EXPECT_FALSE(c->states[0].loop);
    EXPECT_TRUE(c->states[1].loop);
    EXPECT_EQ(c->defaultState, 1);
    // Triggers and booleans are numbered separately: the first of each has index 0, and a
    // boolean's name is not found among the triggers.
    EXPECT_EQ(c->findTrigger("Go"), 0);
    EXPECT_EQ(c->findBoolean("Walk"), 0);
    EXPECT_EQ(c->findTrigger("Walk"), AnimatorController::kNone);
    ASSERT_EQ(c->transitions.size(), 2u);
    // Second in the text but first here, because any-state transitions are moved ahead of the
    // others. A from of kNone marks them.
    const auto& any = c->transitions[0];
    EXPECT_EQ(any.from, AnimatorController::kNone);
    EXPECT_EQ(any.to, 0);
    EXPECT_EQ(any.trigger, 0);
    ASSERT_EQ(any.when.size(), 1u);
    // False is a condition in its own right: Walk must be off for the transition to be taken.
    EXPECT_FALSE(any.when[0].value);
    EXPECT_TRUE(c->transitions[1].atEnd);
    EXPECT_EQ(c->source, "T.json");
}

// A broken text and the whole message it must give.
struct Malformed {
    const char* text;
    const char* message;
};
// GoogleTest finds this overload when it prints a parameter; without it a failing case would be
// shown as raw bytes.
void PrintTo(const Malformed& m, std::ostream* os) { *os << m.message; }

class AnimatorControllerMalformed : public testing::TestWithParam<Malformed> {};

TEST_P(AnimatorControllerMalformed, GivesOneClearMessageNamingTheFile) {
    std::string error;
    EXPECT_FALSE(parse(GetParam().text, error));
    // Compared whole, so any change to the reader's wording has to be made in the table too.
    EXPECT_EQ(error, GetParam().message);
}

// A macro because it is joined to the neighbouring string literals at compile time. It has no
// outer braces and no trailing comma; each case supplies them.
#define STATES R"("states": [{"name": "A", "length": 1}, {"name": "B", "length": 1}])"

// Byte 18 in the first case is one past its 17 characters, where the input ran out. Some texts
// hold two mistakes and so fix which is reported: "stats" also leaves "states" missing, and
// "lenght" leaves "length" missing, yet the unknown key is named. List positions in messages count
// from 0. An "atEnd" of false counts as no condition at all, so a transition with nothing else is
// refused.
INSTANTIATE_TEST_SUITE_P(Table, AnimatorControllerMalformed, testing::Values(Malformed{R"({"default": "A", )", "T.json: not valid JSON (at byte 18)"}, Malformed{R"([1, 2])", "T.json: must hold one JSON object"}, Malformed{R"({"default": "A", "stats": []})", "T.json: the file has an unknown key \"stats\""}, Malformed{R"({"default": "A"})", "T.json: has no \"states\""}, Malformed{R"({"default": "A", "states": []})", "T.json: \"states\" must be a non-empty list"}, Malformed{R"({"default": "A", "states": [{"length": 1}]})", "T.json: states[0] needs a \"name\""}, Malformed{R"({"default": "A", "states": [{"name": "A"}]})", "T.json: state \"A\" has no \"length\""}, Malformed{R"({"default": "A", "states": [{"name": "A", "length": 0}]})", "T.json: state \"A\": \"length\" must be a number of seconds greater than 0, not 0"}, Malformed{R"({"default": "A", "states": [{"name": "A", "length": "1"}]})", "T.json: state \"A\": \"length\" must be a number of seconds greater than 0, not \"1\""}, Malformed{R"({"default": "A", "states": [{"name": "A", "lenght": 1}]})", "T.json: state \"A\" has an unknown key \"lenght\""}, Malformed{R"({"default": "A", "states": [{"name": "A", "length": 1, "loop": 1}]})", "T.json: state \"A\": \"loop\" must be true or false"}, Malformed{R"({"default": "A", "states": [{"name": "A", "length": 1}, {"name": "A", "length": 2}]})", "T.json: state \"A\" is declared twice"}, Malformed{R"({"default": "*", "states": [{"name": "*", "length": 1}]})", "T.json: state \"*\": \"*\" is kept for \"any state\""}, Malformed{R"({)" STATES R"(})", "T.json: has no \"default\" state"}, Malformed{R"({"default": "C", )" STATES R"(})", "T.json: \"default\" names no state: \"C\""}, Malformed{R"({"triggers": ["X", "X"], "default": "A", )" STATES R"(})", "T.json: parameter \"X\" is declared twice"}, Malformed{R"({"triggers": ["X"], "booleans": ["X"], "default": "A", )" STATES R"(})", "T.json: parameter \"X\" is declared twice"}, Malformed{R"({"booleans": "X", "default": "A", )" STATES R"(})", "T.json: \"booleans\" must be a list of names"}, Malformed{R"({"triggers": [""], "default": "A", )" STATES R"(})", "T.json: \"triggers\" must be a list of names, and holds \"\""}, Malformed{R"({"default": "A", )" STATES R"(, "transitions": {}})", "T.json: \"transitions\" must be a list"}, Malformed{R"({"default": "A", )" STATES R"(, "transitions": [{"to": "B", "atEnd": true}]})", "T.json: transitions[0] has no \"from\" (a state, or \"*\" for any state)"}, Malformed{R"({"default": "A", )" STATES R"(, "transitions": [{"from": "A", "atEnd": true}]})", "T.json: transitions[0] has no \"to\""}, Malformed{R"({"default": "A", )" STATES R"(, "transitions": [{"from": "A", "to": "C", "atEnd": true}]})", "T.json: transitions[0]: \"to\" names no state: \"C\""}, Malformed{R"({"default": "A", )" STATES R"(, "transitions": [{"from": "Z", "to": "B", "atEnd": true}]})", "T.json: transitions[0]: \"from\" names no state: \"Z\""}, Malformed{R"({"default": "A", )" STATES R"(, "transitions": [{"from": "A", "to": "B", "trigger": "Go"}]})", "T.json: transitions[0]: unknown trigger \"Go\""}, Malformed{R"({"default": "A", )" STATES R"(, "transitions": [{"from": "A", "to": "B", "when": {"Walk": true}}]})", "T.json: transitions[0]: unknown boolean \"Walk\""}, Malformed{R"({"booleans": ["Walk"], "default": "A", )" STATES R"(, "transitions": [{"from": "A", "to": "B", "when": {"Walk": 1}}]})", "T.json: transitions[0]: boolean \"Walk\" must be compared with true or false"}, Malformed{R"({"default": "A", )" STATES R"(, "transitions": [{"from": "A", "to": "B", "atEnd": "yes"}]})", "T.json: transitions[0]: \"atEnd\" must be true or false"}, Malformed{R"({"default": "A", )" STATES R"(, "transitions": [{"from": "A", "to": "B", "atEnd": false}]})", "T.json: transitions[0] has no condition: give it a \"trigger\", a \"when\" or \"atEnd\": true"}, Malformed{R"({"default": "A", )" STATES R"(, "transitions": [{"from": "A", "to": "B", "atEnd": true, "exit": 1}]})", "T.json: transitions[0] has an unknown key \"exit\""}));

TEST(AnimatorController, AssetCacheReadsKindAnimatorFromTheAssetsFolder) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("callejon-anim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "animators");
    std::ofstream(root / "animators" / "Good.json") << kTwoStates;
    std::ofstream(root / "animators" / "Bad.json") << R"({"default": "A"})";

    engine::Assets assets;
    assets.setRoot(root);
    engine::registerAnimAssets(assets);
    std::string error;
    auto good = assets.load<AnimatorController>("animator", "animators/Good.json", error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->states.size(), 2u);
    // Compares the pointers, so an equal controller parsed a second time would fail.
    EXPECT_EQ(assets.load<AnimatorController>("animator", "animators/Good.json", error), good);  // cached
    EXPECT_FALSE(assets.load("animator", "animators/Bad.json", error));
    EXPECT_EQ(error, (root / "animators" / "Bad.json").string() + ": has no \"states\"");
    EXPECT_FALSE(assets.load("animator", "animators/Missing.json", error));
    // The same string is used for each load, so an exact match also shows that a new message
    // replaces the old one instead of being added to it.
    EXPECT_EQ(error, (root / "animators" / "Missing.json").string() + ": cannot be read");
    std::filesystem::remove_all(root);
}
