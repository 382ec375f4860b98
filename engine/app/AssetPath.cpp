/*
 * Locates the running program and picks the assets folder from an ordered list of candidates, the
 * environment variable first.
 */
#include "engine/app/AssetPath.h"

#include <cstdlib>
#include <system_error>

namespace engine {
namespace fs = std::filesystem;

fs::path executableDir() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // /proc/self/exe exists only on systems with a Linux-style /proc; where the link cannot be
    // read, the current folder stands in.
    return ec ? fs::current_path() : self.parent_path();
}

fs::path findAssets(const fs::path& exe, const std::vector<fs::path>& fallbacks) {
    std::vector<fs::path> candidates;
    if (const char* env = std::getenv("CALLEJON_ASSETS"); env && *env) candidates.emplace_back(env);
    candidates.push_back(exe / "assets");
    candidates.push_back(exe / ".." / "share" / "callejon" / "assets");
    candidates.insert(candidates.end(), fallbacks.begin(), fallbacks.end());
    for (const fs::path& c : candidates) {
        std::error_code ec;
        // The error code keeps an unreadable candidate from throwing, so the search goes on.
        if (!c.empty() && fs::is_directory(c / "scenes", ec)) return fs::weakly_canonical(c, ec);
    }
    return {};
}

} // namespace engine
