// engine/audio/AudioClip.h — a sound, read from a WAV file under assets/sounds/.
#pragma once

#include "engine/core/FieldType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string path;                 ///< relative to the assets folder
    std::vector<std::uint8_t> bytes;  ///< the whole WAV file, for the mixer
};

template <>
struct AssetTraits<AudioClip> { static constexpr std::string_view kind = "audio"; };
using AudioClipRef = std::shared_ptr<const AudioClip>;

class Assets;
/// Teaches `assets` the "audio" kind.
void registerAudioAssets(Assets& assets);

}  // namespace engine
