// game/progress/SavedFileNames.h — where each saved file lives inside the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace game {

// Each is a file in `dataFolder`, the runtime's (engine::Runtime::dataFolder).

/// The saved game: "DataAdministrador.Data".
std::filesystem::path saveGameFile(const std::filesystem::path& dataFolder);

/// The control layout: "AjustesControles.Data".
std::filesystem::path controlLayoutFile(const std::filesystem::path& dataFolder);

/// The furthest level reached: "Avance.Data".
std::filesystem::path progressFile(const std::filesystem::path& dataFolder);

/// The music and effects volumes: "AjustesSonido.Data".
std::filesystem::path soundSettingsFile(const std::filesystem::path& dataFolder);

/// One fighter's purchase, named after the scene object that carries its shop entry, plus
/// ".Data". A name with a path separator, which could point outside the data folder, is
/// refused with one debug line and gives no path.
std::optional<std::filesystem::path> purchaseFile(const std::filesystem::path& dataFolder, std::string_view objectName);

}  // namespace game
