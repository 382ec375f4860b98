/*
 * Builds an AnimatorController from JSON text in one pass and stops at the first problem. read
 * runs the steps in a fixed order: parameters and states fill their lists first, then the default
 * state and the transitions turn names into indices into those lists. Any step may call fail,
 * which throws Invalid; read catches it and hands its message to the caller. The half-built result
 * stays in controller_ and is given out only when every step has passed.
 */
#include "engine/anim/ControllerReader.h"

#include "engine/scene/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

// Has meaning only as a transition's "from"; readState refuses it as a state's name, so the two
// cannot be confused.
constexpr std::string_view kAnyState = "*";

/// Carries the one message out of the nested readers; never leaves this file.
struct Invalid {
    // Already starts with the source, which fail puts in front, so read passes it on unchanged.
    std::string message;
};

std::string inQuotes(std::string_view s) { return "\"" + excerpt(s) + "\""; }

// Counts from 0: the third state is "states[2]".
std::string indexed(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

}  // namespace

std::shared_ptr<const AnimatorController> ControllerReader::read(std::string_view text, std::string& error) {
    // Starts from an empty controller, so a second read does not meet names left by an earlier one
    // and call them declared twice.
    controller_ = {};
    controller_.source = source_;
    Json root;
    if (!parseJsonText(text, source_, root, error)) return nullptr;
    try {
        // Comes before the readers, which look up keys in root as an object.
        if (!root.is_object()) fail("must hold one JSON object");
        checkKeys(root, "the file", {"triggers", "booleans", "default", "states", "transitions"});
        readParameters(root);
        readStates(root);
        readDefault(root);
        // Must stay after readParameters and readStates: a name is resolved against what has been
        // read so far, so an earlier call would find every name unknown.
        readTransitions(root);
    } catch (const Invalid& e) {
        error = e.message;
        // Invalid does not derive from std::exception, so it needs this handler of its own; the
        // next one covers what the JSON library or the standard library throws.
        return nullptr;
    } catch (const std::exception& e) {
        error = source_ + ": cannot be read (" + excerpt(e.what(), 80) + ")";
        return nullptr;
    }
    // Moves the lists out instead of copying them; the object is const from here on, so animators
    // can share it.
    return std::make_shared<const AnimatorController>(std::move(controller_));
}

void ControllerReader::readParameters(const Json& root) {
    readNames(root, "triggers", controller_.triggers);
    readNames(root, "booleans", controller_.booleans);
}

void ControllerReader::readNames(const Json& root, const char* key, std::vector<std::string>& into) {
    // A missing list is the same as an empty one; a transition that then uses a name from it fails
    // as unknown.
    if (!root.contains(key)) return;
    const Json& list = root[key];
    if (!list.is_array()) fail(inQuotes(key) + " must be a list of names");
    for (const Json& item : list) {
        // The type test must come first, because get_ref throws on a value that is not a string.
        if (!item.is_string() || item.get_ref<const std::string&>().empty())
            fail(inQuotes(key) + " must be a list of names, and holds " + shortDump(item));
        const auto& name = item.get_ref<const std::string&>();
        // `into` is one of the two lists searched, so this catches a repeat within a list as well
        // as a name used in both. With triggers ["A"] and booleans ["A"], the boolean fails.
        if (controller_.findTrigger(name) != AnimatorController::kNone || controller_.findBoolean(name) != AnimatorController::kNone)
            fail("parameter " + inQuotes(name) + " is declared twice");
        into.push_back(name);
    }
}

void ControllerReader::readStates(const Json& root) {
    if (!root.contains("states")) fail("has no \"states\"");
    const Json& list = root["states"];
    if (!list.is_array() || list.empty()) fail("\"states\" must be a non-empty list");
    for (std::size_t i = 0; i < list.size(); ++i) readState(list[i], i);
}

void ControllerReader::readState(const Json& item, std::size_t index) {
    // Names the state by position until its name is known; later messages use the name.
    std::string where = indexed("states", index);
    if (!item.is_object()) fail(where + " must be an object");
    if (!item.contains("name") || !item["name"].is_string() || item["name"].get_ref<const std::string&>().empty())
        fail(where + " needs a \"name\"");
    AnimatorController::State state;
    state.name = item["name"].get<std::string>();
    where = "state " + inQuotes(state.name);
    if (state.name == kAnyState) fail(where + ": \"*\" is kept for \"any state\"");
    // Only earlier states are in the list yet, so the second of two equal names is the one
    // reported.
    if (controller_.findState(state.name) != AnimatorController::kNone) fail(where + " is declared twice");
    checkKeys(item, where, {"name", "length", "loop", "enterSound"});
    if (!item.contains("length")) fail(where + " has no \"length\"");
    const Json& length = item["length"];
    // A length of the wrong kind becomes 0, so the check below rejects it along with real zeros
    // and negatives. StateMachine divides by the length, so 0 must never get through.
    state.length = isFiniteFloat(length) ? length.get<float>() : 0;
    if (!(state.length > 0) || !std::isfinite(state.length))
        fail(where + ": \"length\" must be a number of seconds greater than 0, not " + shortDump(length));
    if (item.contains("loop")) {
        if (!item["loop"].is_boolean()) fail(where + ": \"loop\" must be true or false");
        state.loop = item["loop"].get<bool>();
    }
    if (item.contains("enterSound")) {
        const Json& sound = item["enterSound"];
        if (!sound.is_string() || sound.get_ref<const std::string&>().empty())
            fail(where + ": \"enterSound\" must name a sound file, such as \"sounds/swing.wav\"");
        state.enterSound = sound.get<std::string>();
    }
    // A state's index is its position in the file, since each one is added in order or the whole
    // read fails.
    controller_.states.push_back(std::move(state));
}

void ControllerReader::readDefault(const Json& root) {
    if (!root.contains("default")) fail("has no \"default\" state");
    // The empty `where` leaves out the prefix, as "default" sits at the top level of the file.
    controller_.defaultState = stateNamed(root["default"], "", "default");
}

void ControllerReader::readTransitions(const Json& root) {
    if (!root.contains("transitions")) return;
    const Json& list = root["transitions"];
    if (!list.is_array()) fail("\"transitions\" must be a list");
    // StateMachine takes the first transition that holds, so the list order is the priority.
    // Sources A, *, B, * in the file end up as *, *, A, B: any-state ones lead, and each group
    // keeps its file order.
    std::vector<AnimatorController::Transition> fromAny, fromState;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The message index is the position in the file, not in the sorted list.
        auto t = readTransition(list[i], indexed("transitions", i));
        (t.from == AnimatorController::kNone ? fromAny : fromState).push_back(std::move(t));
    }
    controller_.transitions = std::move(fromAny);
    std::move(fromState.begin(), fromState.end(), std::back_inserter(controller_.transitions));
}

AnimatorController::Transition ControllerReader::readTransition(const Json& item, const std::string& where) {
    if (!item.is_object()) fail(where + " must be an object");
    checkKeys(item, where, {"from", "to", "trigger", "when", "atEnd"});
    AnimatorController::Transition t;
    if (!item.contains("from")) fail(where + " has no \"from\" (a state, or \"*\" for any state)");
    const Json& from = item["from"];
    // For "*", t.from keeps its initial kNone, which means any state. A value that is not a string
    // goes to stateNamed too, which reports it.
    if (!from.is_string() || from.get_ref<const std::string&>() != kAnyState) t.from = stateNamed(from, where, "from");
    if (!item.contains("to")) fail(where + " has no \"to\"");
    // "*" fails here, because no state can have that name.
    t.to = stateNamed(item["to"], where, "to");
    readConditions(item, where, t);
    return t;
}

void ControllerReader::readConditions(const Json& item, const std::string& where, AnimatorController::Transition& t) {
    if (item.contains("trigger")) {
        const Json& name = item["trigger"];
        if (!name.is_string()) fail(where + ": \"trigger\" must be a trigger's name");
        t.trigger = controller_.findTrigger(name.get_ref<const std::string&>());
        if (t.trigger == AnimatorController::kNone) fail(where + ": unknown trigger " + shortDump(name));
    }
    if (item.contains("when")) {
        const Json& when = item["when"];
        if (!when.is_object()) fail(where + ": \"when\" must map booleans to true or false");
        for (const auto& [name, value] : when.items()) {
            const int index = controller_.findBoolean(name);
            if (index == AnimatorController::kNone) fail(where + ": unknown boolean " + inQuotes(name));
            if (!value.is_boolean()) fail(where + ": boolean " + inQuotes(name) + " must be compared with true or false");
            // Conditions add up: StateMachine requires every entry to match.
            t.when.push_back({index, value.get<bool>()});
        }
    }
    if (item.contains("atEnd")) {
        if (!item["atEnd"].is_boolean()) fail(where + ": \"atEnd\" must be true or false");
        t.atEnd = item["atEnd"].get<bool>();
    }
    // An empty "when" and "atEnd": false count as no condition. Such a transition out of a state
    // would hold on every step, so the state would be left on the step after it was entered.
    if (t.trigger == AnimatorController::kNone && t.when.empty() && !t.atEnd)
        fail(where + " has no condition: give it a \"trigger\", a \"when\" or \"atEnd\": true");
}

int ControllerReader::stateNamed(const Json& value, const std::string& where, const char* key) const {
    const std::string prefix = where.empty() ? "" : where + ": ";
    if (!value.is_string()) fail(prefix + inQuotes(key) + " must be a state's name");
    const int index = controller_.findState(value.get_ref<const std::string&>());
    if (index == AnimatorController::kNone) fail(prefix + inQuotes(key) + " names no state: " + shortDump(value));
    return index;
}

// Turns a misspelt key into an error; otherwise "Loop" for "loop" would be skipped and the state
// would quietly not loop.
void ControllerReader::checkKeys(const Json& object, const std::string& where, std::initializer_list<std::string_view> allowed) const {
    for (const auto& [key, value] : object.items())
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) fail(where + " has an unknown key " + inQuotes(key));
}

// Never returns, and callers rely on that: the lines after a failed check use the value as if it
// had passed.
void ControllerReader::fail(const std::string& what) const { throw Invalid{source_ + ": " + what}; }

}  // namespace engine
