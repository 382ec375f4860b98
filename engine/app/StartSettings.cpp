/*
 * Reads the start scene and refuses the whole file at the first thing wrong, with one line that
 * names the key and shows the value found. Unknown keys are looked for first, then the advert's
 * record is checked, then the scene name, so a broken record stops the game even where no start
 * scene is given.
 */
#include "engine/app/StartSettings.h"

#include "engine/scene/JsonFile.h"
#include "engine/scene/SceneCheck.h"

#include <system_error>

namespace engine {
namespace {

/// The advert's record, checked here so that a broken one stops the game (and fails the scene
/// check) with one line instead of being read as something else by the advert.
bool checkAdsRecord(const nlohmann::json& ads, const std::string& shown, std::string& error) {
    const std::string where = shown + ": \"ads\"";
    if (!ads.is_object()) {
        error = where + " must be an object, not " + shortDump(ads);
        return false;
    }
    for (auto it = ads.begin(); it != ads.end(); ++it) {
        const std::string& key = it.key();
        const nlohmann::json& v = it.value();
        // Stays empty while the value fits; otherwise it holds the words for the message built
        // below.
        std::string expected;
        if (key == "gameId" || key == "placementId") {
            if (!v.is_string()) expected = "text";
        } else if (key == "standInAvailable") {
            if (!v.is_boolean()) expected = "true or false";
        } else if (key == "standInSeconds") {
            // The kind is tested first, because get<double>() throws on text. Both ends are
            // allowed: 0 and 600 pass, 600.5 does not.
            if (!isFiniteFloat(v) || v.get<double>() < 0 || v.get<double>() > kMaxAdSeconds) expected = "a number of seconds from 0 to 600";
        } else {
            error = where + " has an unknown key \"" + excerpt(key) + "\"";
            return false;
        }
        if (!expected.empty()) {
            error = where + ": \"" + key + "\" must be " + expected + ", not " + shortDump(v);
            return false;
        }
    }
    return true;
}

}  // namespace

bool readStartScene(const std::filesystem::path& file, std::string& scene, std::string& error) {
    // Set before anything can return, so a missing file or a missing key leaves the default in
    // place.
    scene = kDefaultStartScene;
    std::error_code ec;
    // symlink_status looks at the link itself: a link to nowhere counts as there and fails in
    // reading, instead of passing for a missing file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return true;
    const std::string shown = "settings.json";
    nlohmann::json data;
    if (!readJsonFile(file, shown, data, error)) return false;
    if (!data.is_object()) {
        error = shown + ": must hold {\"startScene\": \"NAME\"}, not " + shortDump(data);
        return false;
    }
    // "ads" is the rewarded advert's record (engine/ads reads it; its kinds are checked below).
    for (auto it = data.begin(); it != data.end(); ++it)
        if (it.key() != "startScene" && it.key() != "ads") {
            error = shown + ": unknown key \"" + excerpt(it.key()) + "\"";
            return false;
        }
    if (data.contains("ads") && !checkAdsRecord(data["ads"], shown, error)) return false;
    if (!data.contains("startScene")) return true;
    const nlohmann::json& start = data["startScene"];
    // get_ref throws on a value that is not text, so is_string() must come first.
    if (!start.is_string() || !isSceneName(start.get_ref<const std::string&>())) {
        error = shown + ": \"startScene\" must be a scene's name, not " + shortDump(start);
        return false;
    }
    scene = start.get<std::string>();
    return true;
}

}  // namespace engine
