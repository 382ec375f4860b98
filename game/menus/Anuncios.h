// game/menus/Anuncios.h — the rewarded advert of the menu. Sits on the advert button's object;
// the button calls MostrarAnuncio, the advert service shows an advert of `placementId` for
// `gameId`, and only when it reports the advert watched to the end does the reward list run
// (the scene binds DataAdministrador's AdsMoney there). A skip or no advert pays nothing.
// Empty ids take the deployment's values from the settings file (engine/ads/RewardedAds.h).
#pragma once

#include "engine/ads/RewardedAds.h"
#include "engine/core/Binding.h"
#include "engine/core/Component.h"
#include "engine/ui/ButtonCall.h"

#include <string>
#include <vector>

namespace game {

class Anuncios : public engine::Component {
public:
    engine::Ref<engine::Transform> Usuario;      ///< kept for the scene; the code reads it not
    std::string placementId;                     ///< the placement to show
    std::vector<engine::ButtonCall> Recompensa;  ///< run once per advert watched to the end

    void MostrarAnuncio();
    bool mostrando() const { return mostrando_; }

    static void bind(engine::Binding<Anuncios>& b);

private:
    void start() override;
    void terminado(engine::AdOutcome outcome);

    std::string gameId;  ///< the game at the advert service
    bool mostrando_ = false;
};

}  // namespace game
