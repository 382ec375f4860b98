#include "engine/audio/AudioSource.h"

#include <algorithm>

namespace engine {
namespace {
AudioOutput* output = nullptr;
int muteCount = 0;
}

AudioOutput* AudioOutput::current() { return output; }
void AudioOutput::install(AudioOutput* o) { output = o; }

void AudioOutput::setMuted(bool muted) {
    const bool before = muteCount > 0;
    muteCount = muted ? muteCount + 1 : std::max(0, muteCount - 1);
    if (before != (muteCount > 0) && output) output->muteChanged(muteCount > 0);
}

bool AudioOutput::muted() { return muteCount > 0; }

void AudioSource::bind(Binding<AudioSource>& b) {
    b.field("clip", &AudioSource::clip).field("volume", &AudioSource::volume).field("playOnStart", &AudioSource::playOnStart);
}

void AudioSource::start() {
    if (playOnStart) play();
}

void AudioSource::play() {
    if (!clip) return;
    ++playCount_;
    if (AudioOutput::muted()) return;
    if (AudioOutput* o = AudioOutput::current()) o->play(*this, *clip, volume);
}

void AudioSource::stop() {
    if (AudioOutput* o = AudioOutput::current()) o->stop(*this);
}

void AudioSource::onDestroy() { stop(); }

} // namespace engine
