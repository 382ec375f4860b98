/*
 * Registers both sound component types under their scene names, together with the asset kind their
 * clips need.
 */
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/FieldSound.h"

namespace engine {
void registerAudioComponents(ComponentRegistry& r, Assets& assets) {
    r.add<AudioSource>("AudioSource").add<FieldSound>("FieldSound");
    registerAudioAssets(assets);
}
}  // namespace engine
