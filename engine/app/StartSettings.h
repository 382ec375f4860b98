// engine/app/StartSettings.h — assets/settings.json, the settings the game starts with:
//
//     { "startScene": "Menu", "ads": { ... } }
//
// ("ads" belongs to the rewarded advert, engine/ads, which reads it itself; here its fields are
// checked for their kinds, and the stand-in advert's length for a finite 0 to 600 seconds.)
// Without the file the game starts at "Calle" (the sandbox street). A file that is there but
// cannot be used (not JSON, a folder, an unknown key, a start scene that is not a scene name)
// stops the game with one line, as any other broken asset does.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

inline constexpr const char* kDefaultStartScene = "Calle";
inline constexpr double kMaxAdSeconds = 600;  ///< a stand-in advert longer than ten minutes is a typo

/// The start scene named by `file`; false with `error` saying why the file cannot be used.
bool readStartScene(const std::filesystem::path& file, std::string& scene, std::string& error);

}  // namespace engine
