// engine/scene/SceneLoader.h — scene and template files.
//
// A scene file is `{ "objects": [ entry, ... ] }`; a template file is one entry. An entry:
//
//     { "name": "Peleador", "tag": "Fighter", "layer": "Default", "active": true,
//       "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//       "components": [ { "type": "IA_Peleador", "Vida": 100, "Target": "Target" } ],
//       "children": [ entry, ... ] }
//
// or an instance of a template, with optional field overrides per component type:
//
//     { "template": "templates/Peleador.json", "name": "Peleador 2", "position": [4, 0, 9],
//       "set": { "IA_Peleador": { "Vida": 80 } } }
//
// Rotations are Euler angles in degrees. Fields are set by their names in the component's
// bind() table; records nest as objects. A reference is a path of object names: in a scene
// it starts at a root object ("Jugador/Ojos"), in a template at the template's root ("Ojos",
// or "." for the root itself); null leaves it empty. Assets and templates are paths relative
// to the assets folder. Any unknown component, unknown field, wrong type or dangling
// reference fails the whole load with one message naming the file, the object and the field.
#pragma once

#include "engine/core/FieldType.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Assets;
class GameObject;
class Runtime;
class Scene;
class Transform;

/// Fills `scene` from a scene file. On failure the scene may hold part of the file; callers
/// load into a fresh scene and drop it.
bool loadSceneFile(Scene& scene, const std::filesystem::path& file, std::string& error);

/// Fills a scene from assets/scenes/<name>.json; the runtime's populateScene hook.
bool populateSceneByName(Scene& scene);

/// Clones a template into `scene`: named template name + "(Clone)", placed at the world pose
/// given, its creation steps run in the next start phase.
GameObject& instantiate(Scene& scene, const Template& source, Vec3 position, Quat rotation,
                        Transform* parent = nullptr);
GameObject& instantiate(Scene& scene, const Template& source);

/// The object at `path` in a live scene, as scene files name it (names from a root object,
/// "/" between), shown or hidden; null when there is none.
GameObject* findByPath(Scene& scene, std::string_view path);

/// Teaches `assets` the "template" kind (a template is checked by building it once, in a
/// scene of the assets' runtime that never runs).
void registerTemplateAssets(Assets& assets);

/// Checks every scene and template under the assets folder, then runs the content checks
/// (see SceneCheck.h); false with the first problem found.
bool checkAllScenes(Runtime& runtime, std::string& error);

/// A check of what shipped scenes hold beyond loading cleanly (the game adds its own rules):
/// false with `error` set names what is wrong.
using ContentCheck = std::function<bool(Runtime& runtime, std::string& error)>;
/// Adds or replaces the content check called `name`; checks run in the order of their names.
void setContentCheck(Runtime& runtime, const std::string& name, ContentCheck check);

}  // namespace engine
