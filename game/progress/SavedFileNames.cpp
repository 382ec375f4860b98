#include "game/progress/SavedFileNames.h"

#include "engine/core/Log.h"

#include <string>

namespace game {

std::filesystem::path saveGameFile(const std::filesystem::path& dataFolder) { return dataFolder / "DataAdministrador.Data"; }

std::filesystem::path controlLayoutFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "AjustesControles.Data";
}

std::filesystem::path progressFile(const std::filesystem::path& dataFolder) { return dataFolder / "Avance.Data"; }

std::filesystem::path soundSettingsFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "AjustesSonido.Data";
}

std::optional<std::filesystem::path> purchaseFile(const std::filesystem::path& dataFolder, std::string_view objectName) {
    // ".Data" is appended, so only a separator (or a NUL, which ends the name for the
    // system) could take the file out of the folder; dots alone cannot.
    const bool plain = objectName.find_first_of(std::string_view("/\\\0", 3)) == objectName.npos;
    if (!plain) {
        engine::debugLog("refused purchase file name \"" + std::string(objectName) +
                         "\": a shop entry's object name must be a plain file name (no path "
                         "separator)");
        return std::nullopt;
    }
    return dataFolder / (std::string(objectName) + ".Data");
}

}  // namespace game
