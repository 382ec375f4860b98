#include "engine/audio/AudioClip.h"

#include "engine/scene/Assets.h"

#include <fstream>
#include <iterator>

namespace engine {

void registerAudioAssets() {
    Assets::instance().registerKind("audio", [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const void> {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = file.string() + ": cannot be read";
            return nullptr;
        }
        auto clip = std::make_shared<AudioClip>();
        clip->path = file.filename().string();
        clip->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (clip->bytes.size() < 12 || std::string(clip->bytes.begin(), clip->bytes.begin() + 4) != "RIFF") {
            error = file.string() + ": not a WAV file";
            return nullptr;
        }
        return clip;
    });
}

} // namespace engine
