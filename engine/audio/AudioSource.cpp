#include "engine/audio/AudioSource.h"

namespace engine {
namespace {
AudioOutput* output = nullptr;
}

AudioOutput* AudioOutput::current() { return output; }
void AudioOutput::install(AudioOutput* o) { output = o; }

void AudioSource::bind(Binding<AudioSource>& b) {
    b.field("clip", &AudioSource::clip).field("volume", &AudioSource::volume).field("playOnStart", &AudioSource::playOnStart);
}

void AudioSource::start() {
    if (playOnStart) play();
}

void AudioSource::play() {
    if (!clip) return;
    ++playCount_;
    if (AudioOutput* o = AudioOutput::current()) o->play(*this, *clip, volume);
}

void AudioSource::stop() {
    if (AudioOutput* o = AudioOutput::current()) o->stop(*this);
}

void AudioSource::onDestroy() { stop(); }

} // namespace engine
