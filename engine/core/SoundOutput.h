// engine/core/SoundOutput.h — where a runtime's audio sources send their sound: the output
// the app installs (the mixer; none leaves the game silent) and whether the game is muted.
#pragma once

namespace engine {

class AudioSource;
struct AudioClip;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    virtual void stop(const AudioSource& source) = 0;
    /// All game sound goes quiet (true) or comes back (false); sounds playing are held.
    virtual void muteChanged(bool /*muted*/) {}
    /// The music or the effects volume changed: sounds playing follow at once.
    virtual void volumesChanged(float /*music*/, float /*effects*/) {}
};

class SoundOutput {
public:
    /// Null while nothing is installed: sources count their plays and stay silent.
    AudioOutput* output() const { return output_; }
    /// `output` must outlive the runtime or be replaced first.
    void install(AudioOutput* output) {
        output_ = output;
        if (output_) output_->volumesChanged(music_, effects_);
    }
    /// While muted (an advert shows, say) sources start no sound; calls nest.
    void setMuted(bool muted);
    bool muted() const { return muteCount_ > 0; }

    /// The player's two volumes, 0 to 1 each (clamped; anything not a number reads as 1).
    void setVolumes(float music, float effects);
    float musicVolume() const { return music_; }
    float effectsVolume() const { return effects_; }
    /// What a source of music (`music` true) or of effects is scaled by.
    float volume(bool music) const { return music ? music_ : effects_; }

private:
    float music_ = 1;
    float effects_ = 1;
    AudioOutput* output_ = nullptr;
    int muteCount_ = 0;
};

}  // namespace engine
