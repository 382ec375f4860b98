// engine/scene/Assets.h — shared, read-only assets (templates, animation controllers, clips)
// loaded once by kind and path relative to the assets folder, then cached.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets {
public:
    /// Reads the file at `path`; on failure returns null and says why in `error`.
    using Loader = std::function<std::shared_ptr<const void>(const std::filesystem::path& path, std::string& error)>;

    static Assets& instance();

    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }
    /// The assets folder: set by the app; else CALLEJON_ASSETS; else the source tree's.
    std::filesystem::path resolve(std::string_view relative) const;

    void registerKind(std::string kind, Loader loader);
    bool knows(std::string_view kind) const { return loaders_.contains(std::string(kind)); }

    /// Loads (or returns the cached) asset; null with `error` set when it cannot be read, is a
    /// folder, or its path is absolute or climbs out of the assets folder ("../x").
    std::shared_ptr<const void> load(std::string_view kind, std::string_view relative, std::string& error);
    template <class T> std::shared_ptr<const T> load(std::string_view kind, std::string_view relative, std::string& error) {
        return std::static_pointer_cast<const T>(load(kind, relative, error));
    }
    /// Forgets the cache (tests that rewrite files).
    void clearCache() { cache_.clear(); }

    /// `relative` tidied ("a/./b" → "a/b"); false with `error` when it is empty, absolute or
    /// leaves the assets folder.
    static bool confine(std::string_view relative, std::string& normal, std::string& error);

private:
    std::filesystem::path root_;
    std::map<std::string, Loader, std::less<>> loaders_;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> cache_;
};

} // namespace engine
