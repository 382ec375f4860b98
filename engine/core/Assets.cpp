/*
 * Turns a kind and a relative path into a shared asset. A load tidies the path and looks in the
 * cache; on a miss it finds the loader, checks the real location on disk and reads the file.
 * Loaders have to be registered before the kinds are frozen. A failure is not cached, so the next
 * request tries again.
 */
#include "engine/core/Assets.h"

#include "engine/core/Excerpt.h"

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <system_error>

namespace engine {

std::filesystem::path Assets::resolve(std::string_view relative) const {
    std::filesystem::path base = root_;
    if (base.empty()) {
        // An empty variable counts as unset; the path is then relative to the working directory.
        if (const char* env = std::getenv("CALLEJON_ASSETS"); env && *env) base = env;
    }
    return base / std::filesystem::path(relative);
}

void Assets::registerKind(std::string kind, Loader loader) {
    if (frozen_) throw std::logic_error("asset kind " + kind + " registered after its runtime started");
    loaders_[std::move(kind)] = std::move(loader);
}

bool Assets::confine(std::string_view relative, std::string& normal, std::string& error) {
    const std::filesystem::path asked{std::string(relative)};
    const std::string shown = "\"" + excerpt(relative, 80) + "\"";
    if (relative.empty()) {
        error = "an empty asset path";
        return false;
    }
    if (asked.has_root_path()) {
        error = shown + " leaves the assets folder: asset paths are relative to it";
        return false;
    }
    // Tidying is textual: "a/../b" becomes "b" and passes, while "a/../../x" becomes "../x" and
    // "a/.." becomes ".", both refused.
    const std::filesystem::path clean = asked.lexically_normal();
    if (clean.empty() || *clean.begin() == ".." || clean == ".") {
        error = shown + " leaves the assets folder";
        return false;
    }
    normal = clean.generic_string();
    return true;
}

bool Assets::holds(const std::filesystem::path& file) const {
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::canonical(resolve(""), ec);
    if (ec) return true;  // no folder to be inside of: the read fails on its own
    // The weak form accepts a file that does not exist, so a missing one gets as far as its
    // loader.
    const std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
    if (ec) return true;
    // With the root /g/assets, /g/assets/a gives "a" and /g/x gives "../x"; the result is empty
    // when no relative form exists.
    const std::filesystem::path inside = real.lexically_relative(root);
    return !inside.empty() && *inside.begin() != "..";
}

std::shared_ptr<const void> Assets::load(std::string_view kind, std::string_view relative, std::string& error) {
    std::string normal;
    if (!confine(relative, normal, error)) return nullptr;
    // The kind is part of the key because the typed load casts without a check: one file read as
    // two kinds needs two entries.
    std::string key(kind);
    key += ':';
    key += normal;
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto loader = loaders_.find(kind);
    if (loader == loaders_.end()) {
        error = "no loader for assets of kind " + std::string(kind);
        return nullptr;
    }
    const std::filesystem::path file = resolve(normal);
    if (!holds(file)) {
        error = excerpt(normal, 120) + ": a link that leads out of the assets folder";
        return nullptr;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        error = excerpt(normal, 120) + ": is a folder, not a file";
        return nullptr;
    }
    std::shared_ptr<const void> asset;
    try {
        asset = loader->second(file, error);
    } catch (const std::exception& e) {
        // A loader is meant to say what is wrong itself; whatever slips out still is one line.
        error = excerpt(normal, 120) + ": cannot be read (" + excerpt(e.what(), 80) + ")";
        return nullptr;
    }
    if (asset) cache_.emplace(std::move(key), asset);
    return asset;
}

}  // namespace engine
