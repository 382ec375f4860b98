/*
 * Turns play and stop requests into calls on whichever output is installed; with none, nothing is
 * heard.
 */
#include "engine/audio/AudioSource.h"

namespace engine {
void AudioSource::bind(Binding<AudioSource>& b) {
    b.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("playOnStart", &AudioSource::playOnStart)
        .field("loop", &AudioSource::loop)
        .field("music", &AudioSource::music);
}

void AudioSource::start() {
    if (playOnStart) play();
}

void AudioSource::play(SoundOutput& sound) {
    if (!clip) return;
    // Counted before the mute and output checks, so a silent run still sees each play that had a
    // clip.
    ++playCount_;
    if (sound.muted()) return;
    if (AudioOutput* o = sound.output()) o->play(*this, *clip, volume * sound.volume(music));
}

void AudioSource::stop(SoundOutput& sound) {
    if (AudioOutput* o = sound.output()) o->stop(*this);
}

void AudioSource::onDestroy() { stop(); }

}  // namespace engine
