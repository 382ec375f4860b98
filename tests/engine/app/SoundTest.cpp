// Sound as the app plays it: every shipped effect loads as a clip and decodes in SDL_mixer
// (on SDL's dummy device), each audio source keeps one channel of its own so a replay cuts
// only its own sound, and without a device the game stays silent without complaint.
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerOutput.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Assets.h"
#include "support/TempFolder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Loads through the asset store by a path relative to its root. A failed load gives a null
// reference and puts the reason in error, so callers test the result before using it.
AudioClipRef clip(Assets& assets, const std::string& path, std::string& error) {
    return assets.load<AudioClip>("audio", path, error);
}

class Sound : public ::testing::Test {
protected:
    // The order matters. The audio loaders must be registered before a clip is loaded, the dummy
    // driver must be chosen before SDL starts its audio, and the mixer opens only once that is
    // running. It is installed last, when it is ready to play. If an ASSERT fails here, GoogleTest
    // skips the test body but still calls TearDown.
    void SetUp() override {
        registerAudioComponents(rt.registry, rt.assets);
        rt.assets.setRoot(CALLEJON_SOURCE_ASSETS);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        std::string error;
        ASSERT_TRUE(mixer.open(error)) << error;
        rt.sound.install(&mixer);
    }
    void TearDown() override {
        // The runtime lets go of the mixer first, because the fixture owns it and destroys it
        // before rt: members are destroyed in reverse order.
        rt.sound.install(nullptr);
        rt.loadSceneNow("");  // sources end before the mixer closes
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The scene owns the new source; the reference is good only until its object is destroyed.
    AudioSource& source(const char* name, AudioClipRef c) {
        auto* s = rt.scene().createObject(name).addComponent<AudioSource>();
        s->clip = std::move(c);
        return *s;
    }

    Runtime rt;
    MixerOutput mixer;
    LogCapture log;
};

class ShippedSound : public Sound, public ::testing::WithParamInterface<const char*> {};

}  // namespace

TEST_P(ShippedSound, LoadsAndPlays) {
    std::string error;
    AudioClipRef c = clip(rt.assets, std::string("sounds/") + GetParam() + ".wav", error);
    ASSERT_TRUE(c) << error;
    AudioSource& s = source("Altavoz", c);
    s.play();
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.lines().empty()) << "the mixer decodes it: " << log.lines().front();
    EXPECT_GE(mixer.channelOf(s), 0);
}

INSTANTIATE_TEST_SUITE_P(Effects, ShippedSound,
                         ::testing::Values("punch_light", "punch_heavy", "hurt", "death", "swing", "break", "pickup", "coin", "click"));

TEST_F(Sound, EachSourceKeepsItsOwnChannel) {
    std::string error;
    AudioClipRef death = clip(rt.assets, "sounds/death.wav", error);
    ASSERT_TRUE(death) << error;
    AudioSource& a = source("A", death);
    AudioSource& b = source("B", death);
    EXPECT_EQ(mixer.channelOf(a), -1) << "no channel before the first play";
    a.play();
    b.play();
    // Kept as plain numbers because source a is destroyed later, while its channel is still
    // checked.
    const int ca = mixer.channelOf(a), cb = mixer.channelOf(b);
    EXPECT_NE(ca, cb);
    a.play();  // a replay restarts the clip on the same channel and leaves b alone
    EXPECT_EQ(mixer.channelOf(a), ca);
    EXPECT_EQ(mixer.channelOf(b), cb);
    EXPECT_EQ(a.playCount(), 2);

    rt.scene().destroy(a.gameObject());
    // Destruction takes effect as the frame runs, so the silence is checked only after this one.
    // From here on, a must not be used.
    rt.run(1);
    EXPECT_EQ(Mix_Playing(ca), 0) << "a destroyed source's sound ends with it";
    AudioSource& c = source("C", death);
    c.play();
    EXPECT_EQ(mixer.channelOf(c), ca) << "and its channel goes to the next source";
}

// No output is installed here. Plays must still be counted, and neither loading nor playing may
// log a line.
TEST(SilentSound, WithoutADeviceSourcesStillCountTheirPlays) {
    Runtime rt;
    registerAudioComponents(rt.registry, rt.assets);
    rt.assets.setRoot(CALLEJON_SOURCE_ASSETS);
    LogCapture log;
    std::string error;
    auto* s = rt.scene().createObject("Altavoz").addComponent<AudioSource>();
    s->clip = clip(rt.assets, "sounds/hurt.wav", error);
    ASSERT_TRUE(s->clip) << error;
    s->play();
    s->play();
    EXPECT_EQ(s->playCount(), 2);
    EXPECT_TRUE(log.lines().empty());
}

TEST(SoundFiles, AFileThatIsNoWavIsRefusedWithOneClearMessage) {
    testing_support::TempFolder folder;
    // The text starts with RIFF as a WAV does, but its form type is AVI, so the loader has to look
    // beyond the first four bytes.
    folder.write("sounds/ruido.wav", "RIFF1234AVI LIST, a film and not a sound");
    Assets assets;
    registerAudioAssets(assets);
    assets.setRoot(folder.path());
    std::string error;
    EXPECT_FALSE(clip(assets, "sounds/ruido.wav", error));
    EXPECT_NE(error.find("ruido.wav: not a WAV file"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Music, ShippedSound,
                         ::testing::Values("musica_menu", "musica_nivel01", "musica_nivel02", "musica_nivel03", "musica_nivel04"));

// A music source plays over and over, at its volume times the music volume, and follows a
// change of the music volume while it plays; an effect keeps the effects volume.
TEST_F(Sound, MusicLoopsAndFollowsItsVolume) {
    std::string error;
    AudioClipRef click = clip(rt.assets, "sounds/click.wav", error);
    ASSERT_TRUE(click) << error;
    AudioSource& music = source("Musica", click);
    music.music = true;
    music.loop = true;
    music.volume = 0.5f;
    AudioSource& effect = source("Golpe", click);
    effect.volume = 1;
    rt.sound.setVolumes(0.5f, 0.25f);
    music.play();
    effect.play();
    const int cm = mixer.channelOf(music), ce = mixer.channelOf(effect);
    EXPECT_EQ(Mix_Volume(cm, -1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Volume(ce, -1), MIX_MAX_VOLUME / 4);
    rt.sound.setVolumes(1, 0.25f);
    EXPECT_EQ(Mix_Volume(cm, -1), MIX_MAX_VOLUME / 2) << "the music playing follows at once";
    EXPECT_EQ(Mix_Volume(ce, -1), MIX_MAX_VOLUME / 4);
    SDL_Delay(400);  // the click lasts 34 ms: only a loop still sounds now
    EXPECT_EQ(Mix_Playing(cm), 1);
    music.stop();
    EXPECT_EQ(Mix_Playing(cm), 0);
}
