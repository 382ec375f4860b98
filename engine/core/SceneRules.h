// engine/core/SceneRules.h — what a game tells the scene check (engine/scene/SceneCheck.h)
// about its scene data: which texts name other scenes, which scenes may be named before they
// ship, and its own checks of what shipped scenes hold. Each runtime has its own.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

namespace engine {

class Runtime;

struct SceneRules {
    std::set<std::string, std::less<>> nameFields;    ///< text fields whose value names a scene
    std::set<std::string, std::less<>> nameMessages;  ///< button calls whose text argument names a scene
    std::set<std::string, std::less<>> toCome;        ///< scenes data may name before their file ships
    /// Checks beyond loading, by name, run in the order of their names: false with the error.
    std::map<std::string, std::function<bool(Runtime& runtime, std::string& error)>> contentChecks;
};

}  // namespace engine
