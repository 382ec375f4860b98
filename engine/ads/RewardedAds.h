// engine/ads/RewardedAds.h — the rewarded-advert service: show an advert of a placement and
// hear, once, how it ended. No ad network is reachable from here, so the program runs on the
// local stand-in (LocalAdvert.h); a phone build installs its network's service instead.
//
// The game's identifier at the network and the default placement are deployment settings,
// read from the "ads" record of assets/settings.json:
//
//     "ads": { "gameId": "...", "placementId": "rewardedVideo",
//              "standInSeconds": 5, "standInAvailable": true }
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Runtime;
class Scene;

enum class AdOutcome {
    Watched,      ///< watched to the end: the only outcome that earns a reward
    Skipped,      ///< closed before the end
    Unavailable,  ///< nothing to show (no network, no fill, no settings)
};

std::string_view toString(AdOutcome outcome);

struct AdSettings {
    std::string gameId;            ///< the game at the advert network
    std::string placementId;       ///< the placement shown when a caller names none
    float standInSeconds = 5;      ///< seconds the stand-in's advert runs (real time)
    bool standInAvailable = true;  ///< false: the stand-in has no advert to show
};

/// The "ads" record of the settings file `settingsFile`. A missing file or record gives empty
/// ids (every advert is then unavailable) and one debug line saying why.
AdSettings readAdSettings(const std::string& settingsFile);

class RewardedAds {
public:
    using Done = std::function<void(AdOutcome)>;
    virtual ~RewardedAds() = default;

    /// Shows an advert of `placementId` for `gameId` over `scene`. `done` runs once, on the
    /// game thread, when the advert ends; never if the scene ends first.
    virtual void show(Scene& scene, const std::string& gameId, const std::string& placementId, Done done) = 0;
    virtual const AdSettings& settings() const = 0;

    /// The service of `rt` (Runtime::adverts); while none is there, a local stand-in with the
    /// settings of settings.json in its assets goes there.
    static RewardedAds& of(Runtime& rt);
};

}  // namespace engine
