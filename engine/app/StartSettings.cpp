#include "engine/app/StartSettings.h"

#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneCheck.h"

#include <system_error>

namespace engine {

bool readStartScene(const std::filesystem::path& file, std::string& scene, std::string& error) {
    scene = kDefaultStartScene;
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return true;
    const std::string shown = "settings.json";
    nlohmann::json data;
    if (!readJsonFile(file, shown, data, error)) return false;
    if (!data.is_object()) {
        error = shown + ": must hold {\"startScene\": \"NAME\"}, not " + shortDump(data);
        return false;
    }
    // "ads" is the rewarded advert's record, which its own reader checks.
    for (auto it = data.begin(); it != data.end(); ++it)
        if (it.key() != "startScene" && it.key() != "ads") {
            error = shown + ": unknown key \"" + excerpt(it.key()) + "\"";
            return false;
        }
    if (!data.contains("startScene")) return true;
    const nlohmann::json& start = data["startScene"];
    if (!start.is_string() || !isSceneName(start.get_ref<const std::string&>())) {
        error = shown + ": \"startScene\" must be a scene's name, not " + shortDump(start);
        return false;
    }
    scene = start.get<std::string>();
    return true;
}

} // namespace engine
