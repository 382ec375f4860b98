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
};

class SoundOutput {
public:
    /// Null while nothing is installed: sources count their plays and stay silent.
    AudioOutput* output() const { return output_; }
    /// `output` must outlive the runtime or be replaced first.
    void install(AudioOutput* output) { output_ = output; }
    /// While muted (an advert shows, say) sources start no sound; calls nest.
    void setMuted(bool muted);
    bool muted() const { return muteCount_ > 0; }

private:
    AudioOutput* output_ = nullptr;
    int muteCount_ = 0;
};

} // namespace engine
