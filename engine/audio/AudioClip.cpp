/*
 * Gives the asset cache a loader that keeps a sound's file in memory undecoded; the mixer decodes
 * the bytes when the clip is first played.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"

#include <fstream>
#include <iterator>

namespace engine {

void registerAudioAssets(Assets& assets) {
    assets.registerKind("audio", [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const void> {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = file.string() + ": cannot be read";
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        clip->path = file.filename().string();
        clip->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const auto tag = [&](std::size_t at) { return std::string(clip->bytes.begin() + at, clip->bytes.begin() + at + 4); };
        // Length is tested first because tag(8) reads bytes 8 to 11, so 12 are needed; an empty
        // file stops here as well.
        if (clip->bytes.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") {
            error = file.string() + ": not a WAV file";
            return nullptr;
        }
        return clip;
    });
}

} // namespace engine
