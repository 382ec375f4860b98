// engine/ui/Image.h — a picture for panels: asset kind "image", a PNG (or JPEG) under assets/,
// decoded once to RGBA rows, top row first.
#pragma once

#include "engine/core/FieldType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

template <>
struct AssetTraits<Image> { static constexpr std::string_view kind = "image"; };
using ImageRef = std::shared_ptr<const Image>;

class Assets;
/// Teaches `assets` the "image" kind (PNG and the other formats stb_image reads).
void registerImageAssets(Assets& assets);

}  // namespace engine
