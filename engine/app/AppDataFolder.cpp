#include "engine/app/AppDataFolder.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace engine {

std::filesystem::path chooseDataFolder(const AppOptions& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    if (const char* env = std::getenv("CALLEJON_DATA_DIR"); env && *env) return env;
    // Letters only in both names: SDL turns them into folder names on every platform.
    if (char* pref = SDL_GetPrefPath("Callejon", "Callejon")) {
        std::filesystem::path p = pref;
        SDL_free(pref);
        return p;
    }
    return std::filesystem::current_path() / "callejon-data";
}

}  // namespace engine
