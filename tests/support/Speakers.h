// tests/support/Speakers.h — an audio output that writes down what would be heard, installed
// in one runtime for its lifetime.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"

#include <string>
#include <vector>

namespace testing_support {

struct Speakers : engine::AudioOutput {
    std::vector<std::string> played;  ///< clip paths, in order
    explicit Speakers(engine::Runtime& rt) : rt_(rt) { rt_.sound.install(this); }
    ~Speakers() override { rt_.sound.install(nullptr); }
    void play(const engine::AudioSource&, const engine::AudioClip& clip, float) override { played.push_back(clip.path); }
    void stop(const engine::AudioSource&) override {}

private:
    engine::Runtime& rt_;
};

}  // namespace testing_support
