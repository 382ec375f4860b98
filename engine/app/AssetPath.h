// engine/app/AssetPath.h — where the game finds assets/ wherever it is started from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// $CALLEJON_ASSETS when it is set; else the first folder holding scenes/ among assets/ beside
/// the executable, ../share/callejon/assets from it (an install prefix), then `fallbacks` in
/// order. Empty when none does, or when $CALLEJON_ASSETS names no such folder, or when a folder
/// on the way has a scenes/ that is no folder: a broken folder is never silently replaced.
/// `error` then holds the one line to say, or stays empty when no candidate is there at all
/// (each caller words that case for its own users).
std::filesystem::path findAssets(const std::filesystem::path& executableDir, const std::vector<std::filesystem::path>& fallbacks,
                                 std::string& error);

/// The folder of the running executable.
std::filesystem::path executableDir();

}  // namespace engine
