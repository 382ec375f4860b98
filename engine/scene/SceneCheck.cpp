/*
 * Loads the templates and scenes under the assets folder and reports what fails, along with scene
 * names in them that lead to no file. checkScenesAndTemplates drives this: required scenes first,
 * then templates, then scenes, each file going through its loader and then being parsed again as
 * plain JSON for SceneNameFinder. What counts as a scene name comes from the runtime's sceneRules,
 * filled by the declare functions and setContentCheck, so those must be called beforehand. Content
 * checks run last, and only if no problem was found. Absent scenes declared as still to come
 * become notes, not problems.
 */
#include "engine/scene/SceneCheck.h"

#include "engine/core/Runtime.h"
#include "engine/core/Assets.h"
#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <utility>

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// isSceneName goes first, so no name with a slash reaches the path built from it. With the
// error_code overload a failed lookup does not throw but counts as no file.
bool sceneFileExists(const Assets& assets, std::string_view name) {
    std::error_code ec;
    return isSceneName(name) && fs::is_regular_file(assets.resolve("scenes/" + std::string(name) + ".json"), ec);
}

/// One scene name found in a file, with where it was found.
struct NamedScene {
    std::string name;
    std::string where;  ///< "object 'A/B': field 'SceneName'"
};

/// Walks a file's objects and their component values without recursion, collecting every
/// value that names a scene.
class SceneNameFinder {
public:
    explicit SceneNameFinder(const SceneRules& rules) : rules_(rules) {}
    std::vector<NamedScene> find(const json& data) {
        struct Entry {
            const json* object;
            std::string path;
        };
        // Last pushed is first seen: lists go on the stack back to front, to be met in file order.
        std::vector<Entry> objects;
        if (data.is_object() && data.contains("objects") && data["objects"].is_array())
            for (auto it = data["objects"].rbegin(); it != data["objects"].rend(); ++it) objects.push_back({&*it, ""});
        else
            objects.push_back({&data, ""});  // a template: one entry
        while (!objects.empty()) {
            Entry e = std::move(objects.back());
            objects.pop_back();
            // Files that failed to load are scanned too, so shapes are tested before use and
            // entries that are not objects are passed over.
            if (!e.object->is_object()) continue;
            const json& o = *e.object;
            // Objects without a usable name still need a place in the path: a nameless child of A
            // is shown as "A/GameObject".
            const std::string name = o.contains("name") && o["name"].is_string() ? o["name"].get<std::string>() : "GameObject";
            const std::string here = e.path.empty() ? name : e.path + "/" + name;
            if (o.contains("components") && o["components"].is_array())
                for (const json& c : o["components"]) scanValues(c, here);
            // Iterating a JSON object yields its values, so each entry of "set" is scanned as a
            // component would be, and its own key is not looked at.
            if (o.contains("set") && o["set"].is_object())
                for (const json& c : o["set"]) scanValues(c, here);
            if (o.contains("children") && o["children"].is_array())
                for (auto it = o["children"].rbegin(); it != o["children"].rend(); ++it) objects.push_back({&*it, here});
        }
        // The results are moved out, so a finder serves for a single call.
        return std::move(found_);
    }

private:
    // A string is matched while its enclosing object is visited, because its key decides. Only
    // objects and arrays go on the stack, so a string directly inside an array, having no key of
    // its own, is not matched.
    void scanValues(const json& component, const std::string& here) {
        std::vector<const json*> stack{&component};
        while (!stack.empty()) {
            const json* v = stack.back();
            stack.pop_back();
            if (v->is_object()) {
                noteButtonCall(*v, here);
                for (auto it = v->begin(); it != v->end(); ++it) {
                    if (it.value().is_string() && rules_.nameFields.contains(it.key()))
                        found_.push_back({it.value().get<std::string>(), "object '" + excerpt(here, 80) + "': field '" + it.key() + "'"});
                    if (it.value().is_structured()) stack.push_back(&it.value());
                }
            } else if (v->is_array()) {
                for (const json& item : *v)
                    if (item.is_structured()) stack.push_back(&item);
            }
        }
    }

    // Finds names that the field's key alone does not give away: {"message": M, "textValue":
    // "Street"} yields "Street" when M is one of nameMessages. Both values must be strings.
    void noteButtonCall(const json& call, const std::string& here) {
        if (!call.contains("message") || !call["message"].is_string() || !call.contains("textValue") || !call["textValue"].is_string())
            return;
        const std::string& message = call["message"].get_ref<const std::string&>();
        if (rules_.nameMessages.contains(message))
            found_.push_back({call["textValue"].get<std::string>(), "object '" + excerpt(here, 80) + "': call " + message});
    }

    // Held by reference, so the rules must outlive the finder.
    const SceneRules& rules_;
    std::vector<NamedScene> found_;
};

// A folder that does not exist gives an empty list and no problem.
std::vector<fs::path> jsonFilesUnder(const fs::path& folder, std::vector<std::string>& problems) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return files;
    // An error reaches ec instead of being thrown and ends the walk; files found up to then are
    // still returned, next to the reported problem.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) problems.push_back(folder.string() + ": cannot be listed (" + ec.message() + ")");
    // Directory order is unspecified; sorting keeps the report's order the same from run to run.
    std::sort(files.begin(), files.end());
    return files;
}

/// Scenes still to come that data names: how often, and where first.
using AwaitedScenes = std::map<std::string, std::pair<int, std::string>>;

void checkNamedScenes(const Runtime& runtime, const fs::path& file, const std::string& shown, SceneCheckReport& report,
                      AwaitedScenes& awaited) {
    json data;
    std::string error;
    if (!readJsonFile(file, shown, data, error)) return;  // already reported by its load
    for (const NamedScene& n : SceneNameFinder(runtime.sceneRules).find(data)) {
        // Tested before toCome, so a scene declared as still to come is no longer noted once its
        // file exists.
        if (sceneFileExists(runtime.assets, n.name)) continue;
        if (runtime.sceneRules.toCome.contains(n.name)) {
            // The map creates a zero count at the first mention, and only then is the place
            // recorded: three mentions leave a count of 3 and the place of the first.
            auto& [count, first] = awaited[n.name];
            if (count++ == 0) first = shown + ": " + n.where;
            continue;
        }
        report.problems.push_back(shown + ": " + n.where + " names the scene \"" + excerpt(n.name) +
                                  "\", which has no file scenes/" + excerpt(n.name) + ".json");
    }
}

}  // namespace

// A second check under the same name replaces the first.
void setContentCheck(Runtime& runtime, const std::string& name, ContentCheck check) {
    runtime.sceneRules.contentChecks[name] = std::move(check);
}

void declareSceneNameField(Runtime& runtime, std::string_view field) { runtime.sceneRules.nameFields.emplace(field); }
void declareSceneNameMessage(Runtime& runtime, std::string_view message) { runtime.sceneRules.nameMessages.emplace(message); }
void declareSceneToCome(Runtime& runtime, std::string_view scene) { runtime.sceneRules.toCome.emplace(scene); }

// The name is put between "scenes/" and ".json", so it must be a single path component: "Street"
// and "a.b" pass, while "a/b", ".." and ".x" do not. Backslashes are refused on every platform,
// even where they are ordinary characters.
bool isSceneName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos &&
           name.front() != '.';
}

SceneCheckReport checkScenesAndTemplates(Runtime& runtime, const std::vector<std::string>& required) {
    SceneCheckReport report;
    auto& problems = report.problems;
    AwaitedScenes awaited;
    const fs::path root = runtime.assets.resolve("");
    for (const std::string& name : required)
        if (!sceneFileExists(runtime.assets, name))
            problems.push_back("settings.json: the start scene \"" + excerpt(name) + "\" has no file scenes/" + excerpt(name) + ".json");
    for (const fs::path& f : jsonFilesUnder(root / "templates", problems)) {
        // generic_string gives forward slashes on every platform, so the path passed to load and
        // shown in messages does not vary.
        const std::string relative = f.lexically_relative(root).generic_string();
        std::string error;
        if (!runtime.assets.load("template", relative, error)) problems.push_back(error);
        // Runs even when the load failed, so a file that parses but does not load still has its
        // scene names checked.
        checkNamedScenes(runtime, f, relative, report, awaited);
    }
    for (const fs::path& f : jsonFilesUnder(root / "scenes", problems)) {
        const std::string relative = f.lexically_relative(root).generic_string();
        std::string error;
        // A new scene for each file, destroyed at the end of the pass, so objects of two files
        // never share one. It is made inert before loading, not after.
        Scene scratch(runtime, f.stem().string());
        scratch.makeInert();
        if (!loadSceneFile(scratch, f, error)) problems.push_back(error);
        checkNamedScenes(runtime, f, relative, report, awaited);
    }
    // What the game checks beyond loading assumes every file loads.
    if (problems.empty())
        for (const auto& [name, check] : runtime.sceneRules.contentChecks) {
            std::string error;
            if (!check(runtime, error)) problems.push_back(error);
        }
    // These go to notes and leave problems empty, so checkAllScenes still succeeds with scenes to
    // come.
    for (const auto& [name, seen] : awaited)
        report.notes.push_back("the scene \"" + excerpt(name) + "\" is still to come: named " + std::to_string(seen.first) +
                               (seen.first == 1 ? " time" : " times") + ", first by " + seen.second);
    return report;
}

// Passes on only the first problem, in the order required scenes, templates, scenes, content
// checks, and drops the notes. On success error is left as it was.
bool checkAllScenes(Runtime& runtime, std::string& error) {
    const auto problems = checkScenesAndTemplates(runtime).problems;
    if (problems.empty()) return true;
    error = problems.front();
    return false;
}

}  // namespace engine
