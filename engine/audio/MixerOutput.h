// engine/audio/MixerOutput.h — plays audio sources through SDL2_mixer, one channel per
// source, so a source's new sound cuts its own old one but never another source's.
// Without a sound device open() fails and the game stays silent (no output installed).
#pragma once

#include "engine/audio/AudioSource.h"

#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

namespace engine {

class MixerOutput : public AudioOutput {
public:
    MixerOutput() = default;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;
    ~MixerOutput() override;

    /// Opens the device (SDL's audio subsystem must be initialised); false with `error` set.
    bool open(std::string& error);

    void play(const AudioSource& source, const AudioClip& clip, float volume) override;
    void stop(const AudioSource& source) override;
    void muteChanged(bool muted) override;
    void volumesChanged(float music, float effects) override;

    /// The mixer channel a source owns since its first play; -1 before it or after its stop.
    int channelOf(const AudioSource& source) const;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const;
    };
    int channelFor(const AudioSource& source);
    Mix_Chunk* chunkFor(const AudioClip& clip);

    bool open_ = false;
    struct Playing {
        float volume = 1;  // the source's own, before the music or effects volume
        bool music = false;
    };
    std::map<const AudioSource*, int> channels_;
    std::map<int, Playing> playing_;  // by channel: what the last play on it asked for
    float music_ = 1, effects_ = 1;
    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks_;
    std::vector<int> free_;
    int next_ = 0;
    int allocated_ = 0;
};

}  // namespace engine
