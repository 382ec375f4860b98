// tests/engine/anim/AnimTestController.h — a small fighter-like controller the anim tests share.
#pragma once

#include "engine/anim/AnimatorController.h"

#include <gtest/gtest.h>

namespace animtest {

// States and parameters may share a name: Caminar is a state and a boolean, Golpe1 a state and a
// trigger. When Golpe1 ends with Golpe2 triggered, both its transitions are met, and the chained
// blow is listed before the plain return to Idle. Guardia goes back to Idle only at its end and
// with Soltar true; Muerto has no transition of its own.
inline constexpr const char* kFighter = R"({
  "triggers": ["Golpe1", "Golpe2", "Dano1", "Guardia", "Muerto"],
  "booleans": ["Caminar", "Soltar"],
  "default": "Idle",
  "states": [
    { "name": "Idle",    "length": 1,    "loop": true },
    { "name": "Caminar", "length": 0.8,  "loop": true },
    { "name": "Golpe1",  "length": 0.5 },
    { "name": "Golpe2",  "length": 0.5 },
    { "name": "Dano1",   "length": 0.3 },
    { "name": "Guardia", "length": 0.5,  "loop": true },
    { "name": "Muerto",  "length": 1 }
  ],
  "transitions": [
    { "from": "Idle",    "to": "Caminar", "when": { "Caminar": true } },
    { "from": "Caminar", "to": "Idle",    "when": { "Caminar": false } },
    { "from": "Idle",    "to": "Golpe1",  "trigger": "Golpe1" },
    { "from": "Golpe1",  "to": "Golpe2",  "trigger": "Golpe2", "atEnd": true },
    { "from": "Golpe1",  "to": "Idle",    "atEnd": true },
    { "from": "Golpe2",  "to": "Idle",    "atEnd": true },
    { "from": "Dano1",   "to": "Idle",    "atEnd": true },
    { "from": "Idle",    "to": "Guardia", "trigger": "Guardia" },
    { "from": "Guardia", "to": "Idle",    "atEnd": true, "when": { "Soltar": true } },
    { "from": "*",       "to": "Dano1",   "trigger": "Dano1" },
    { "from": "*",       "to": "Muerto",  "trigger": "Muerto" }
  ]
})";

// Parses anew on each call, so tests share no controller object. A bad text is reported here and
// the caller still gets the null pointer.
inline std::shared_ptr<const engine::AnimatorController> fighter() {
    std::string error;
    auto c = engine::AnimatorController::parse(kFighter, "Fighter.json", error);
    EXPECT_TRUE(c) << error;
    return c;
}

}  // namespace animtest
