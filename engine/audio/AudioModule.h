// engine/audio/AudioModule.h — audio sources and the "audio" asset kind.
#pragma once

namespace engine {
class ComponentRegistry;
void registerAudioComponents(ComponentRegistry& registry);
} // namespace engine
