// engine/scene/SceneCheck.h — the whole-assets check behind `callejon --check-scenes`.
//
// It loads every template under templates/ and every scene under scenes/ (each in a scene of
// its own that never runs), and follows the names scene data gives to other files: templates
// (instances and template fields are loaded with the scene that names them) and scenes. Which
// values name a scene is the game's to say, since only it knows its scene-changing fields and
// handlers: a text field whose name was declared with declareSceneNameField, and the text
// argument ("textValue") of any button call whose "message" was declared with
// declareSceneNameMessage. Each such name must have its file, scenes/<name>.json. When every
// file loads, the content checks the game added with setContentCheck (SceneLoader.h) run last.
// The declarations belong to the runtime checked (Runtime::sceneRules).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Runtime;

/// A component field, by its name in the data, whose text names a scene to load.
void declareSceneNameField(Runtime& runtime, std::string_view field);
/// A by-name message whose text argument names a scene to load.
void declareSceneNameMessage(Runtime& runtime, std::string_view message);
/// A scene that scene data may name before its file ships (another part of the game brings
/// it): while missing it is a note of the check, not a problem.
void declareSceneToCome(Runtime& runtime, std::string_view scene);

/// Whether `name` can name a scene file: not empty, and no folder separators or dots that
/// would reach outside scenes/.
bool isSceneName(std::string_view name);

struct SceneCheckReport {
    std::vector<std::string> problems;  ///< one line each; none when everything loads and every named scene exists
    std::vector<std::string> notes;     ///< one line per scene still to come that data names
};

/// Checks everything; `required` lists scenes that must exist besides (the start scene).
SceneCheckReport checkScenesAndTemplates(Runtime& runtime, const std::vector<std::string>& required = {});

}  // namespace engine
