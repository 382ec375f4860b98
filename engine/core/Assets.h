// engine/core/Assets.h — read-only assets (templates, animation controllers, clips) loaded
// once by kind and path relative to the assets folder, then cached. Each runtime has its own:
// its folder, its loaders and its cache.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Runtime;

class Assets {
public:
    /// Reads the file at `path`; on failure returns null and says why in `error`.
    using Loader = std::function<std::shared_ptr<const void>(const std::filesystem::path& path, std::string& error)>;

    Assets() = default;
    /// The assets of `owner`, which builds the templates they check.
    explicit Assets(Runtime& owner) : owner_(&owner) {}
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    /// The runtime these assets belong to; null for a loose cache (tools, tests).
    Runtime* owner() const { return owner_; }

    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& root() const { return root_; }
    /// Whether `file` really lies in the assets folder once links are followed: a link inside
    /// the folder may point anywhere, and the text of a path cannot tell.
    bool holds(const std::filesystem::path& file) const;
    /// A path in the assets folder: the one set by the app, else CALLEJON_ASSETS.
    std::filesystem::path resolve(std::string_view relative) const;

    /// Teaches the cache to read `kind`; refused (std::logic_error) once frozen.
    void registerKind(std::string kind, Loader loader);
    /// No new kinds after this (the runtime has started).
    void freezeKinds() { frozen_ = true; }
    bool knows(std::string_view kind) const { return loaders_.contains(std::string(kind)); }

    /// Loads (or returns the cached) asset; null with `error` set when it cannot be read, is a
    /// folder, or its path is absolute or climbs out of the assets folder ("../x").
    std::shared_ptr<const void> load(std::string_view kind, std::string_view relative, std::string& error);
    template <class T>
    std::shared_ptr<const T> load(std::string_view kind, std::string_view relative, std::string& error) {
        return std::static_pointer_cast<const T>(load(kind, relative, error));
    }
    /// Forgets the cache (tests that rewrite files).
    void clearCache() { cache_.clear(); }

    /// `relative` tidied ("a/./b" → "a/b"); false with `error` when it is empty, absolute or
    /// leaves the assets folder.
    static bool confine(std::string_view relative, std::string& normal, std::string& error);

private:
    Runtime* owner_ = nullptr;
    std::filesystem::path root_;
    std::map<std::string, Loader, std::less<>> loaders_;
    std::map<std::string, std::shared_ptr<const void>, std::less<>> cache_;
    bool frozen_ = false;
};

}  // namespace engine
