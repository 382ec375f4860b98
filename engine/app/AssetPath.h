// engine/app/AssetPath.h — where the game finds assets/ wherever it is started from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// The first folder holding scenes/ among: $CALLEJON_ASSETS, assets/ beside the executable,
/// ../share/callejon/assets from it (an install prefix), then `fallbacks` in order. Empty
/// when none does.
/// Empty when none serves; `problem` then says why if a folder was found broken.
std::filesystem::path findAssets(const std::filesystem::path& executableDir, const std::vector<std::filesystem::path>& fallbacks,
                                 std::string* problem = nullptr);

/// The folder of the running executable.
std::filesystem::path executableDir();

} // namespace engine
