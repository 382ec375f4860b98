/*
 * Holds one process-wide path, which is the working directory at first use until setDataFolder
 * replaces it.
 */
#include "engine/core/DataFolder.h"

namespace engine {
namespace {
std::filesystem::path& folder() {
    static std::filesystem::path value = std::filesystem::current_path();
    return value;
}
} // namespace

const std::filesystem::path& dataFolder() { return folder(); }
void setDataFolder(std::filesystem::path f) { folder() = std::move(f); }

} // namespace engine
