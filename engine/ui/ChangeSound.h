// engine/ui/ChangeSound.h — the sound a HUD widget makes when what it shows goes the way the
// scene asked for (the money counter clinks as coins come in, the health bar chimes as it
// fills). The first half second is silent: that is the level filling in its HUD.
#pragma once

#include "engine/audio/AudioSource.h"

namespace engine {

class ChangeSound {
public:
    static constexpr int kQuietFrames = 30;

    /// Called once a frame with whether the shown value changed the way that sounds.
    void frame(SoundOutput& sound, const AudioClipRef& clip, bool changed) {
        if (frames_ < kQuietFrames) {
            ++frames_;
            return;
        }
        if (!changed || !clip) return;
        voice_.clip = clip;
        voice_.play(sound);
    }
    void stop(SoundOutput& sound) { voice_.stop(sound); }
    const AudioSource& voice() const { return voice_; }

private:
    AudioSource voice_;
    int frames_ = 0;
};

}  // namespace engine
