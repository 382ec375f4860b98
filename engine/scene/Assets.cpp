/*
 * Hands out shared assets from a cache keyed by kind and relative path; a miss resolves the path
 * under the root folder and runs the loader that must already be registered for that kind.
 */
#include "engine/scene/Assets.h"

#include <cstdlib>

namespace engine {

Assets& Assets::instance() {
    static Assets a;
    return a;
}

std::filesystem::path Assets::resolve(std::string_view relative) const {
    std::filesystem::path base = root_;
    if (base.empty()) {
        if (const char* env = std::getenv("CALLEJON_ASSETS"); env && *env) base = env;
    }
    return base / std::filesystem::path(relative);
}

void Assets::registerKind(std::string kind, Loader loader) { loaders_[std::move(kind)] = std::move(loader); }

std::shared_ptr<const void> Assets::load(std::string_view kind, std::string_view relative, std::string& error) {
    std::string key(kind);
    key += ':';
    key += relative;
    // A "template" at "a/b.json" has the key "template:a/b.json", so one path can be cached under
    // two kinds.
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto loader = loaders_.find(kind);
    if (loader == loaders_.end()) {
        error = "no loader for assets of kind " + std::string(kind);
        return nullptr;
    }
    auto asset = loader->second(resolve(relative), error);
    // Failures are not cached, so the next call runs the loader again.
    if (asset) cache_.emplace(std::move(key), asset);
    return asset;
}

} // namespace engine
