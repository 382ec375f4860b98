/*
 * Gives a source a mixer channel at its first play and keeps it until stop, which returns the
 * channel for reuse. Clips are decoded once and kept by address until the output is destroyed. The
 * volume passed to play is already scaled, while a later change of the music or effects volume is
 * worked out again from the values remembered per channel.
 */
#include "engine/audio/MixerOutput.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>

namespace engine {

void MixerOutput::ChunkFree::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

MixerOutput::~MixerOutput() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Members are destroyed after this body, so without the clear the chunks would be freed after
    // the mixer had closed.
    chunks_.clear();
    Mix_CloseAudio();
}

bool MixerOutput::open(std::string& error) {
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        return false;
    }
    open_ = true;
    allocated_ = Mix_AllocateChannels(32);
    return true;
}

int MixerOutput::channelFor(const AudioSource& source) {
    if (auto it = channels_.find(&source); it != channels_.end()) return it->second;
    int channel = next_;
    if (!free_.empty()) {
        channel = free_.back();
        free_.pop_back();
    } else {
        ++next_;
    }
    // Numbers run from 0, so channel 32 is the first past an allocation of 32 and asks for max(64,
    // 33) = 64.
    if (channel >= allocated_) allocated_ = Mix_AllocateChannels(std::max(allocated_ * 2, channel + 1));
    channels_[&source] = channel;
    return channel;
}

Mix_Chunk* MixerOutput::chunkFor(const AudioClip& clip) {
    auto it = chunks_.find(&clip);
    if (it != chunks_.end()) return it->second.get();
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size())), 1);
    if (!chunk) warningLog("sound " + clip.path + " cannot be played: " + Mix_GetError());
    chunks_[&clip].reset(chunk);  // a clip that failed is not tried again
    return chunk;
}

void MixerOutput::play(const AudioSource& source, const AudioClip& clip, float volume) {
    if (!open_) return;
    // Looked up before the channel, so a clip that cannot be decoded takes none and leaves the
    // source's current sound alone.
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return;
    const int channel = channelFor(source);
    // The cast drops the fraction: 0.3 of SDL_mixer's maximum of 128 is 38.4, set as 38.
    Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    playing_[channel] = {source.volume, source.music};
    Mix_PlayChannel(channel, chunk, source.loop ? -1 : 0);
}

void MixerOutput::volumesChanged(float music, float effects) {
    music_ = music;
    effects_ = effects;
    if (!open_) return;
    for (const auto& [channel, p] : playing_) {
        const float v = p.volume * (p.music ? music_ : effects_);
        Mix_Volume(channel, static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
}

void MixerOutput::muteChanged(bool muted) {
    if (!open_) return;
    if (muted) Mix_Pause(-1);
    else Mix_Resume(-1);
}

int MixerOutput::channelOf(const AudioSource& source) const {
    auto it = channels_.find(&source);
    return it == channels_.end() ? -1 : it->second;
}

void MixerOutput::stop(const AudioSource& source) {
    auto it = channels_.find(&source);
    if (!open_ || it == channels_.end()) return;
    Mix_HaltChannel(it->second);
    // Stopping is also what a destroyed source does last: its channel goes to the next source.
    free_.push_back(it->second);
    playing_.erase(it->second);
    // Erased last, since the lines above still read the channel through the iterator.
    channels_.erase(it);
}

}  // namespace engine
