/*
 * Registers the loader for the "image" kind: it reads the whole file into memory, lets stb_image
 * decode it and copies the pixels into a shared Image. On failure it returns null and leaves the
 * reason in `error`.
 */
#include "engine/ui/Image.h"

#include "engine/core/Assets.h"

#include <stb/stb_image.h>

#include <fstream>
#include <iterator>

namespace engine {

void registerImageAssets(Assets& assets) {
    assets.registerKind("image", [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const void> {
        std::ifstream in(file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // An empty file that opens leaves the stream good, so it goes on to the decoder and is
        // reported as not a picture.
        if (!in && bytes.empty()) {
            error = file.string() + ": cannot be read";
            return nullptr;
        }
        int w = 0, h = 0, n = 0;
        // The final 4 forces RGBA whatever the file holds, so a 2 by 3 picture gives 24 bytes; `n`
        // only receives the file's own channel count.
        unsigned char* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
        if (!pixels) {
            error = file.string() + ": not a picture (" + stbi_failure_reason() + ")";
            return nullptr;
        }
        auto image = std::make_shared<Image>();
        image->path = file.filename().string();
        image->width = w;
        image->height = h;
        image->rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
        stbi_image_free(pixels);
        return image;
    });
}

} // namespace engine
