#include "game/progress/SavedFileNames.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"

#include <string>

namespace game {

std::filesystem::path saveGameFile() { return engine::dataFolder() / "DataAdministrador.Data"; }

std::filesystem::path controlLayoutFile() {
    return engine::dataFolder() / "AjustesControles.Data";
}

std::optional<std::filesystem::path> purchaseFile(std::string_view objectName) {
    const bool plain = !objectName.empty() &&
                       objectName.find_first_of(std::string_view("/\\\0", 3)) == objectName.npos &&
                       objectName.find("..") == objectName.npos;
    if (!plain) {
        engine::debugLog("refused purchase file name \"" + std::string(objectName) +
                         "\": a shop entry's object name must be a plain file name (not empty, "
                         "no path separator, no \"..\")");
        return std::nullopt;
    }
    return engine::dataFolder() / (std::string(objectName) + ".Data");
}

} // namespace game
