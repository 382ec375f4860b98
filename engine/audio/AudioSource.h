// engine/audio/AudioSource.h — plays one clip at a time on its own channel, through its
// runtime's sound output (Runtime::sound).
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SoundOutput.h"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipRef clip;
    float volume = 1;  ///< 0 to 1, before the music or effects volume of the sound output
    bool playOnStart = false;
    bool loop = false;   ///< plays over and over until stopped (a music track)
    bool music = false;  ///< follows the music volume instead of the effects volume

    /// Starts the clip from its beginning; a clip still playing is cut.
    void play() { play(runtime().sound); }
    void stop() { stop(runtime().sound); }
    /// The same through `sound`: for a source that is part of another component (a button's
    /// click, an animator's steps) and sits on no object of its own.
    void play(SoundOutput& sound);
    void stop(SoundOutput& sound);
    /// How many times play() started a clip: what tests and the silent output can see.
    int playCount() const { return playCount_; }

    static void bind(Binding<AudioSource>& b);

private:
    void start() override;
    void onDestroy() override;
    int playCount_ = 0;
};

}  // namespace engine
