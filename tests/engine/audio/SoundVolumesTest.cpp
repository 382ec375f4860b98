// The player's two volumes: a music source plays at its own volume times the music volume,
// any other source times the effects volume; a change reaches the output at once, and the
// values are kept within 0 to 1.
#include "engine/audio/AudioSource.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// Records what reaches an output instead of sounding it: the final volume of each play in call
// order, and each reported pair as music first, effects second.
struct Heard : AudioOutput {
    std::vector<float> volumes;
    std::vector<std::pair<float, float>> changes;
    void play(const AudioSource&, const AudioClip&, float volume) override { volumes.push_back(volume); }
    void stop(const AudioSource&) override {}
    void volumesChanged(float music, float effects) override { changes.emplace_back(music, effects); }
};

}  // namespace

TEST(SoundVolumes, MusicAndEffectsScaleTheirOwnSources) {
    Runtime rt;
    Heard heard;
    rt.sound.install(&heard);
    auto clip = std::make_shared<AudioClip>();
    GameObject& o = rt.scene().createObject("Fuentes");
    auto* music = o.addComponent<AudioSource>();
    music->clip = clip;
    music->music = true;
    music->volume = 0.5f;
    auto* effect = o.addComponent<AudioSource>();
    effect->clip = clip;
    effect->volume = 0.8f;
    // Set before either play, so both products are made at play time: 0.5 times 0.5 gives 0.25 for
    // the music, and 0.8 times 0.25 gives 0.2 for the effect.
    rt.sound.setVolumes(0.5f, 0.25f);
    music->play();
    effect->play();
    ASSERT_EQ(heard.volumes.size(), 2u);
    EXPECT_FLOAT_EQ(heard.volumes[0], 0.25f);
    EXPECT_FLOAT_EQ(heard.volumes[1], 0.2f);
    ASSERT_FALSE(heard.changes.empty());
    // Only the last pair counts here, since install reports the volumes in force too and puts a
    // pair in front of it.
    EXPECT_EQ(heard.changes.back(), (std::pair{0.5f, 0.25f})) << "sounds playing follow at once";
    // heard is declared after rt and so is destroyed first; taking it out here keeps the runtime
    // from holding a pointer to a dead output.
    rt.sound.install(nullptr);
}

TEST(SoundVolumes, KeptWithinZeroAndOne) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with both bounds, so a plain clamp would let it through; it has to come
    // out as full volume.
    const struct { float in, out; } cases[] = {{-1, 0}, {0, 0}, {0.3f, 0.3f}, {1, 1}, {7, 1}, {nan, 1}};
    for (const auto& c : cases) {
        SoundOutput sound;
        sound.setVolumes(c.in, c.in);
        EXPECT_EQ(sound.musicVolume(), c.out) << c.in;
        EXPECT_EQ(sound.effectsVolume(), c.out) << c.in;
        EXPECT_EQ(sound.volume(true), c.out);
    }
}

TEST(SoundVolumes, AnOutputInstalledLaterHearsTheVolumesInForce) {
    SoundOutput sound;
    sound.setVolumes(0.4f, 0.6f);
    Heard heard;
    sound.install(&heard);
    // The volumes were set while no output was installed, so this one change can only come from
    // install itself.
    ASSERT_EQ(heard.changes.size(), 1u);
    EXPECT_EQ(heard.changes[0], (std::pair{0.4f, 0.6f}));
}
