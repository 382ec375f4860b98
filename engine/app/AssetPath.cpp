/*
 * Picks the assets folder by probing candidates in order for a scenes/ folder, stopping at the
 * first usable or broken one. The executable's folder anchors the built-in candidates.
 */
#include "engine/app/AssetPath.h"

#include "engine/core/Excerpt.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

fs::path executableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // Where /proc/self/exe cannot be read, the working directory stands in.
    return ec ? fs::current_path() : self.parent_path();
}

fs::path findAssets(const fs::path& exe, const std::vector<fs::path>& fallbacks, std::string& error) {
    std::vector<fs::path> candidates;
    if (const char* env = std::getenv("CALLEJON_ASSETS"); env && *env) {
        std::error_code ec;
        if (fs::is_directory(fs::path(env) / "scenes", ec)) return fs::weakly_canonical(env, ec);
        error = "CALLEJON_ASSETS=" + excerpt(env, 80) + " is no assets folder (it has no scenes/ folder)";
        return {};
    }
    candidates.push_back(exe / "assets");
    // From /opt/bin this gives /opt/bin/../share/callejon/assets, which weakly_canonical later
    // shortens to /opt/share/callejon/assets.
    candidates.push_back(exe / ".." / "share" / "callejon" / "assets");
    candidates.insert(candidates.end(), fallbacks.begin(), fallbacks.end());
    for (const fs::path& c : candidates) {
        std::error_code ec;
        // An empty fallback is skipped, or it would test scenes/ in the working directory.
        if (!c.empty() && fs::is_directory(c / "scenes", ec)) return fs::weakly_canonical(c, ec);
        // An assets folder whose scenes/ is something else is broken, not absent: playing on
        // quietly with the next folder's assets would hide that.
        if (!c.empty() && fs::exists(fs::symlink_status(c / "scenes", ec))) {
            // symlink_status does not follow links, so a dangling scenes link also ends here.
            error = (c / "scenes").string() + " is not a folder; the assets there cannot be used";
            return {};
        }
    }
    // Leaves `error` untouched, so callers must pass it in empty.
    return {};
}

}  // namespace engine
