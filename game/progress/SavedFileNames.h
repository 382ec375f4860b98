// game/progress/SavedFileNames.h — where each saved file lives inside the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace game {

/// The saved game: "DataAdministrador.Data".
std::filesystem::path saveGameFile();

/// The control layout: "AjustesControles.Data".
std::filesystem::path controlLayoutFile();

/// One fighter's purchase, named after the scene object that carries its shop entry, plus
/// ".Data". A name with a path separator, which could point outside the data folder, is
/// refused with one debug line and gives no path.
std::optional<std::filesystem::path> purchaseFile(std::string_view objectName);

} // namespace game
