/*
 * Teaches the asset store to load pictures: the file is read into memory under a size cap,
 * decoded, then copied into an Image that owns its pixels. If reading or decoding fails, the
 * loader returns null and leaves the path and reason in `error`.
 */
#include "engine/ui/Image.h"

#include "engine/core/Assets.h"
#include "engine/platform/RegularFile.h"

#include <stb/stb_image.h>

#include <string>

namespace engine {
namespace {
constexpr std::size_t kLargestPicture = 32u << 20;  // bytes; a full-screen picture is a few MB
}  // namespace

void registerImageAssets(Assets& assets) {
    assets.registerKind("image", [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const void> {
        std::string bytes;
        if (std::string why; readRegularFile(file, kLargestPicture, bytes, why) != FileRefusal::None) {
            error = file.string() + ": cannot be read (" + why + ")";
            return nullptr;
        }
        int w = 0, h = 0, n = 0;
        // The final 4 makes stb_image give four channels whatever the file holds; `n` only
        // receives the file's own count.
        unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                      static_cast<int>(bytes.size()), &w, &h, &n, 4);
        if (!pixels) {
            error = file.string() + ": not a picture (" + stbi_failure_reason() + ")";
            return nullptr;
        }
        auto image = std::make_shared<Image>();
        image->path = file.filename().string();
        image->width = w;
        image->height = h;
        // The cast makes the product a size_t before it grows: 2 by 3 pixels take 24 bytes.
        image->rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
        stbi_image_free(pixels);
        return image;
    });
}

}  // namespace engine
