#include "engine/ads/RewardedAds.h"

#include "engine/ads/LocalAdvert.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/RegularFile.h"
#include "engine/scene/JsonFile.h"

#include <nlohmann/json.hpp>

namespace engine {
std::string_view toString(AdOutcome outcome) {
    switch (outcome) {
    case AdOutcome::Watched: return "watched";
    case AdOutcome::Skipped: return "skipped";
    case AdOutcome::Unavailable: return "unavailable";
    }
    return "?";
}

AdSettings readAdSettings(const std::string& settingsFile) {
    AdSettings s;
    std::string text;
    if (std::string why; readRegularFile(settingsFile, limits::kFileBytes, text, why) != FileRefusal::None) {
        debugLog("adverts: no settings file " + settingsFile + " (" + why + "); every advert is unavailable");
        return s;
    }
    try {
        const auto all = nlohmann::json::parse(text, nullptr, true, true);
        if (!all.contains("ads") || !all["ads"].is_object()) {
            debugLog("adverts: " + settingsFile + " has no \"ads\" record; every advert is unavailable");
            return s;
        }
        const auto& ads = all["ads"];
        s.gameId = ads.value("gameId", std::string());
        s.placementId = ads.value("placementId", std::string());
        s.standInSeconds = ads.value("standInSeconds", s.standInSeconds);
        s.standInAvailable = ads.value("standInAvailable", s.standInAvailable);
    } catch (const nlohmann::json::exception& e) {
        debugLog("adverts: " + settingsFile + " cannot be read (" + e.what() + "); every advert is unavailable");
        return AdSettings{};
    }
    return s;
}

RewardedAds& RewardedAds::of(Runtime& rt) {
    if (!rt.adverts) rt.adverts = std::make_shared<LocalAdvert>(readAdSettings(rt.assets.resolve("settings.json").string()));
    return *rt.adverts;
}

}  // namespace engine
