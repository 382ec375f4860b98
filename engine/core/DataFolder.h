// engine/core/DataFolder.h — where the game keeps its saved files.
#pragma once

#include <filesystem>

namespace engine {

/// The application's data folder. The app sets it at start-up (SDL's pref path, a
/// command-line option or CALLEJON_DATA_DIR); tests point it at a fresh temporary folder.
const std::filesystem::path& dataFolder();
void setDataFolder(std::filesystem::path folder);

} // namespace engine
