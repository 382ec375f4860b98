// engine/audio/AudioModule.h — audio sources and the "audio" asset kind.
#pragma once

namespace engine {
class Assets;
class ComponentRegistry;
/// Registers the sources in `registry` and the "audio" kind in `assets`.
void registerAudioComponents(ComponentRegistry& registry, Assets& assets);
}  // namespace engine
