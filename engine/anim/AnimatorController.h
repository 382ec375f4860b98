// engine/anim/AnimatorController.h — an animation controller: a state machine read from
// assets/animators/*.json. Immutable once read; every Animator using it shares one copy.
//
// The file, with every key it may hold:
//
//     {
//       "triggers": ["Golpe1", "Dano1"],
//       "booleans": ["Caminar"],
//       "default": "Idle",
//       "states": [
//         { "name": "Idle",    "length": 1.0, "loop": true },
//         { "name": "Caminar", "length": 0.8, "loop": true },
//         { "name": "Golpe1",  "length": 0.4, "enterSound": "sounds/swing.wav" },
//         { "name": "Dano1",   "length": 0.5 }
//       ],
//       "transitions": [
//         { "from": "*",       "to": "Dano1",   "trigger": "Dano1" },
//         { "from": "Idle",    "to": "Caminar", "when": { "Caminar": true } },
//         { "from": "Caminar", "to": "Idle",    "when": { "Caminar": false } },
//         { "from": "Idle",    "to": "Golpe1",  "trigger": "Golpe1" },
//         { "from": "Golpe1",  "to": "Idle",    "atEnd": true },
//         { "from": "Dano1",   "to": "Caminar", "atEnd": true, "when": { "Caminar": true } },
//         { "from": "Dano1",   "to": "Idle",    "atEnd": true }
//       ]
//     }
//
// - "enterSound" (optional) is a sound under the assets folder played each time the state is
//   entered, re-entries included, on the animator's own voice: the sounds of swings and flinches
//   live with the animations, not in game code.
// - "length" is in seconds (> 0); "loop" defaults to false. "triggers" and "booleans" may be
//   left out; booleans start false. States and parameters are separate name spaces, but a
//   trigger and a boolean may not share a name. "*" is not a state name: as "from" it means
//   any state.
// - A transition fires when all of its conditions hold: its "trigger" is set, every boolean in
//   "when" has the given value, and, with "atEnd", the state has reached its end (a one-shot
//   state from its end on; a looping state at the end of each cycle). It needs at least one.
// - Order matters: any-state transitions are tried first, then the current state's, each in
//   file order; the first that holds wins and consumes its trigger. An any-state transition
//   re-enters the current state only on a trigger (so a flinch restarts on every hit, while a
//   boolean that stays true does not restart its state every frame).
#pragma once

#include "engine/core/FieldType.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatorController {
public:
    static constexpr int kNone = -1;

    struct State {
        std::string name;
        float length = 0;  ///< seconds, > 0
        bool loop = false;
        std::string enterSound;  ///< asset path; empty: silent
    };
    struct BoolCondition {
        int parameter = 0;  ///< index into booleans()
        bool value = true;
    };
    struct Transition {
        int from = kNone;     ///< state index; kNone: any state
        int to = 0;           ///< state index
        int trigger = kNone;  ///< index into triggers(); kNone: no trigger needed
        bool atEnd = false;   ///< waits for the end of the state
        std::vector<BoolCondition> when;
    };

    std::string source;  ///< the file it was read from, for messages
    std::vector<State> states;
    std::vector<std::string> triggers;
    std::vector<std::string> booleans;
    std::vector<Transition> transitions;  ///< any-state ones first, then in file order
    int defaultState = 0;

    int findState(std::string_view name) const { return indexOf(states, name); }
    int findTrigger(std::string_view name) const { return indexOf(triggers, name); }
    int findBoolean(std::string_view name) const { return indexOf(booleans, name); }

    /// Reads and checks a controller file; null with one message naming the file when it is wrong.
    static std::shared_ptr<const AnimatorController> load(const std::filesystem::path& path, std::string& error);
    /// The same from text already in memory; `source` names it in messages.
    static std::shared_ptr<const AnimatorController> parse(std::string_view text, std::string source, std::string& error);

private:
    static int indexOf(const std::vector<std::string>& names, std::string_view name);
    static int indexOf(const std::vector<State>& list, std::string_view name);
};

template <>
struct AssetTraits<AnimatorController> { static constexpr std::string_view kind = "animator"; };

}  // namespace engine
