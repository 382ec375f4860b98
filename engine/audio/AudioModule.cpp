#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioSource.h"

namespace engine {
void registerAudioComponents(ComponentRegistry& r) {
    r.add<AudioSource>("AudioSource");
    registerAudioAssets();
}
} // namespace engine
