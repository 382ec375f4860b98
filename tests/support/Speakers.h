// tests/support/Speakers.h — an audio output that writes down what would be heard, installed
// for its lifetime.
#pragma once

#include "engine/audio/AudioSource.h"

#include <string>
#include <vector>

namespace testing_support {

struct Speakers : engine::AudioOutput {
    std::vector<std::string> played;  ///< clip paths, in order
    Speakers() { install(this); }
    ~Speakers() override { install(nullptr); }
    void play(const engine::AudioSource&, const engine::AudioClip& clip, float) override { played.push_back(clip.path); }
    void stop(const engine::AudioSource&) override {}
};

} // namespace testing_support
