// engine/ads/LocalAdvert.h — the stand-in advert service: a full-screen "advert" over the
// scene for a few seconds of real time with a countdown and a close button. Closing it early
// is a skip; letting the countdown run out is a watch to the end, and it closes itself then, so
// headless runs (fixed frames) always end the same way. Game sound is muted while it shows.
#pragma once

#include "engine/ads/RewardedAds.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/Label.h"

namespace engine {

class LocalAdvert : public RewardedAds {
public:
    explicit LocalAdvert(AdSettings settings) : settings_(std::move(settings)) {}

    void show(Scene& scene, const std::string& gameId, const std::string& placementId, Done done) override;
    const AdSettings& settings() const override { return settings_; }

    /// The name of the advert's root object in the scene while it shows.
    static constexpr std::string_view kObjectName = "LocalAdvert";
    /// The close button's object, a child of the root.
    static constexpr std::string_view kCloseName = "LocalAdvertClose";

private:
    AdSettings settings_;
};

/// The advert on screen: counts down, reports and removes itself.
class AdvertStandIn : public Component {
public:
    float secondsLeft = 0;
    Ref<Label> countdown;
    RewardedAds::Done done;

    /// The close button: a skip while the countdown runs.
    void close();

    static void bind(Binding<AdvertStandIn>& b);

private:
    void start() override;
    void update() override;
    void onDestroy() override;
    void finish(AdOutcome outcome);
    void showCountdown();

    bool muted_ = false;
    bool finished_ = false;
};

}  // namespace engine
