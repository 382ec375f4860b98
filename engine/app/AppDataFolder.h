// engine/app/AppDataFolder.h — which folder holds the saved files: --data-dir, else
// CALLEJON_DATA_DIR, else SDL's per-user folder for the game, so tests and several profiles
// never share files.
#pragma once

#include "engine/app/AppOptions.h"

#include <filesystem>

namespace engine {

/// The data folder the options and the environment choose; not created here.
std::filesystem::path chooseDataFolder(const AppOptions& options);

}  // namespace engine
