// engine/audio/AudioSource.h — plays one clip at a time on its own channel.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"

namespace engine {

/// Where sources send their sound; the app installs the mixer, everything else stays silent.
class AudioSource;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const AudioSource& source, const AudioClip& clip, float volume) = 0;
    virtual void stop(const AudioSource& source) = 0;
    /// All game sound goes quiet (true) or comes back (false); sounds playing are held.
    virtual void muteChanged(bool /*muted*/) {}

    static AudioOutput* current();
    static void install(AudioOutput* output);
    /// While muted (an advert shows, say) sources start no sound; calls nest.
    static void setMuted(bool muted);
    static bool muted();
};

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;  ///< 0 to 1
    bool playOnStart = false;

    /// Starts the clip from its beginning; a clip still playing is cut.
    void play();
    void stop();
    /// How many times play() started a clip: what tests and the silent output can see.
    int playCount() const { return playCount_; }

    static void bind(Binding<AudioSource>& b);

private:
    void start() override;
    void onDestroy() override;
    int playCount_ = 0;
};

} // namespace engine
