// The stand-in advert service: its settings from the settings file, the advert over the scene
// counting down in real time, watched to the end or closed early, the sound muted while it
// shows, and nothing reported when the scene ends under it.
#include "engine/ads/LocalAdvert.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiModule.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>

using namespace engine;

namespace {

// Records what gets through to the audio output. The mute changes are kept in order, so a test can
// tell a single mute and unmute from repeated ones.
struct Heard : AudioOutput {
    int plays = 0;
    std::vector<bool> mutes;
    void play(const AudioSource&, const AudioClip&, float) override { ++plays; }
    void stop(const AudioSource&) override {}
    void muteChanged(bool m) override { mutes.push_back(m); }
};

class Advert : public ::testing::Test {
protected:
    Advert() {
        registerUiComponents(rt.registry, rt.assets);
        rt.sound.install(&heard);
    }

    // The service is a local that is gone when this returns, so the advert has to live on in the
    // scene by itself. The outcome comes through the callback: during this call when no advert can
    // be shown, otherwise while the runtime runs.
    void show(float seconds = 2, std::string game = "juego", std::string placement = "rewardedVideo", bool available = true) {
        LocalAdvert service({game, placement, seconds, available});
        service.show(rt.scene(), game, placement, [this](AdOutcome o) { outcome = o; });
    }
    GameObject* advert() { return rt.scene().find(LocalAdvert::kObjectName); }
    // Dereferences without checking, so call it only while the advert is in the scene.
    Label& countdown() { return *advert()->getComponent<AdvertStandIn>()->countdown.get(); }
    // Presses through the router at the button's centre instead of calling the button, so finding
    // it under the pointer is tested too. A failed ASSERT here leaves only this helper; the
    // calling test goes on.
    void tapClose() {
        GameObject* close = rt.scene().find(LocalAdvert::kCloseName);
        ASSERT_NE(close, nullptr);
        const Vec2 at = close->getComponent<Button>()->rect().centre;
        router.down(rt.scene(), 0, at);
        router.up(rt.scene(), 0, at);
    }

    Heard heard;  // outlives the runtime it is installed in
    Runtime rt;
    PointerRouter router;
    std::optional<AdOutcome> outcome;
    LogCapture log;
};

}  // namespace

TEST_F(Advert, WatchedToTheEndAfterItsCountdownEvenWithTheClockStopped) {
    // With scaled time stopped, only real time can move the countdown.
    rt.time.timeScale = 0;
    show(2);
    // Steps of a quarter second: after one, 1.75 s remain and the label rounds up to 2; after
    // four, exactly 1 s remains; after seven, 0.25 s remains and nothing is reported; the eighth
    // reaches 2 s.
    rt.run(1, 0.25f);
    ASSERT_NE(advert(), nullptr);
    EXPECT_EQ(countdown().text, "Recompensa en 2 s");
    EXPECT_TRUE(rt.sound.muted());
    rt.run(3, 0.25f);
    EXPECT_EQ(countdown().text, "Recompensa en 1 s");
    rt.run(3, 0.25f);
    EXPECT_FALSE(outcome);
    rt.run(1, 0.25f);
    EXPECT_EQ(outcome, AdOutcome::Watched);
    EXPECT_EQ(advert(), nullptr);
    EXPECT_FALSE(rt.sound.muted());
    EXPECT_EQ(heard.mutes, (std::vector<bool>{true, false}));
}

TEST_F(Advert, ClosedBeforeTheEndIsASkip) {
    show(5);
    rt.run(10);
    tapClose();
    EXPECT_EQ(outcome, AdOutcome::Skipped);
    rt.run(1);
    EXPECT_EQ(advert(), nullptr);
    EXPECT_FALSE(rt.sound.muted());
    // Runs far past the five seconds: a countdown still alive would overwrite the outcome with
    // Watched.
    rt.run(600);
    EXPECT_EQ(outcome, AdOutcome::Skipped);  // reported once
}

TEST_F(Advert, ItCoversTheSceneSoPressesUnderItReachNothing) {
    GameObject& under = rt.scene().createObject("Debajo");
    auto* b = under.addComponent<Button>();
    under.transform().setPosition({640, 360, 0});
    rt.run(1);
    show(5);
    rt.run(1);
    // Aimed at the position given to the button beneath, so a count of zero means the advert took
    // the press.
    router.down(rt.scene(), 0, {640, 360});
    router.up(rt.scene(), 0, {640, 360});
    EXPECT_EQ(b->clickCount(), 0);
}

TEST_F(Advert, SourcesStartNoSoundWhileItShows) {
    GameObject& o = rt.scene().createObject("Altavoz");
    auto* source = o.addComponent<AudioSource>();
    // An empty clip is enough, since Heard only counts the calls.
    source->clip = std::make_shared<AudioClip>();
    show(1);
    rt.run(1);
    source->play();
    EXPECT_EQ(heard.plays, 0);
    // Outlasts the one-second advert. The same source then plays, which shows that the advert, not
    // the source, kept it silent before.
    rt.run(70);
    source->play();
    EXPECT_EQ(heard.plays, 1);
}

TEST_F(Advert, NoIdsOrNoAdvertIsUnavailableAtOnce) {
    struct Case {
        std::string game, placement;
        bool available;
    };
    // Each case takes away one thing: the game id, the placement or the advert itself. No step is
    // run, so the outcome must be there when show returns, with the sound never left muted.
    for (const Case& c : {Case{"", "rewardedVideo", true}, Case{"juego", "", true}, Case{"juego", "rewardedVideo", false}}) {
        outcome.reset();
        log.clear();
        show(1, c.game, c.placement, c.available);
        EXPECT_EQ(outcome, AdOutcome::Unavailable);
        EXPECT_EQ(advert(), nullptr);
        EXPECT_FALSE(rt.sound.muted());
        EXPECT_EQ(log.count("unavailable"), 1);
    }
}

TEST_F(Advert, TheSceneEndingUnderItReportsNothingAndGivesTheSoundBack) {
    show(5);
    rt.run(1);
    ASSERT_TRUE(rt.sound.muted());
    // Replaces the scene in mid-countdown. The sound must come back at once, while the later steps
    // would expose a countdown that survived and reported.
    rt.loadSceneNow("");
    EXPECT_FALSE(rt.sound.muted());
    rt.run(600);
    EXPECT_FALSE(outcome);
}

TEST(AdSettings, ReadFromTheSettingsFile) {
    testing_support::TempFolder folder;
    const auto good = folder.write("good.json", R"({"startScene": "Menu", "ads": {"gameId": "1234567",
        "placementId": "rewardedVideo", "standInSeconds": 3, "standInAvailable": false}})");
    const AdSettings s = readAdSettings(good.string());
    EXPECT_EQ(s.gameId, "1234567");
    EXPECT_EQ(s.placementId, "rewardedVideo");
    EXPECT_EQ(s.standInSeconds, 3);
    EXPECT_FALSE(s.standInAvailable);

    LogCapture log;
    // No ads section, broken JSON and a section of the wrong type all end alike: empty ids and
    // exactly one log line.
    for (const char* text : {R"({"startScene": "Menu"})", "{ not json", R"({"ads": 5})"}) {
        log.clear();
        const AdSettings bad = readAdSettings(folder.write("bad.json", text).string());
        EXPECT_TRUE(bad.gameId.empty());
        EXPECT_TRUE(bad.placementId.empty());
        EXPECT_EQ(log.lines().size(), 1u) << text;
    }
    log.clear();
    EXPECT_TRUE(readAdSettings((folder / "missing.json").string()).gameId.empty());
    EXPECT_EQ(log.lines().size(), 1u);
}

// An empty id makes the advert unavailable, so the shipped file must fill in both.
TEST(AdSettings, TheShippedSettingsNameAGameAndTheRewardedPlacement) {
    const AdSettings s = readAdSettings(std::string(CALLEJON_SOURCE_ASSETS) + "/settings.json");
    EXPECT_FALSE(s.gameId.empty());
    EXPECT_EQ(s.placementId, "rewardedVideo");
    EXPECT_GT(s.standInSeconds, 0);
}
