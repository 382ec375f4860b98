/*
 * Reads a sound file whole into memory, at most 64 MiB, and accepts it by its RIFF and WAVE tags;
 * the audio data behind them is not decoded here.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"
#include "engine/platform/RegularFile.h"

#include <string>

namespace engine {
namespace {
constexpr std::size_t kLargestSound = 64u << 20;  // bytes; the longest music track is a few MB
}  // namespace

void registerAudioAssets(Assets& assets) {
    assets.registerKind("audio", [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const void> {
        std::string bytes;
        if (std::string why; readRegularFile(file, kLargestSound, bytes, why) != FileRefusal::None) {
            error = file.string() + ": cannot be read (" + why + ")";
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        clip->path = file.filename().string();
        clip->bytes.assign(bytes.begin(), bytes.end());
        const auto tag = [&](std::size_t at) { return std::string(clip->bytes.begin() + at, clip->bytes.begin() + at + 4); };
        // The size test comes first because tag(8) reads bytes 8 to 11, so a shorter file must
        // fail before the tags are looked at.
        if (clip->bytes.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") {
            error = file.string() + ": not a WAV file";
            return nullptr;
        }
        return clip;
    });
}

}  // namespace engine
