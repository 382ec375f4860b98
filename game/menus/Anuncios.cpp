/*
 * Runs one rewarded advert at a time and sends the bound reward calls if it was watched. start()
 * settles the ids, MostrarAnuncio raises the busy flag and asks the service for the advert, and
 * the service's callback leads to terminado, which lowers the flag and pays.
 */
#include "game/menus/Anuncios.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "game/contract/Names.h"

namespace game {

void Anuncios::bind(engine::Binding<Anuncios>& b) {
    b.field("gameId", &Anuncios::gameId)
        .field("Usuario", &Anuncios::Usuario)
        .field("placementId", &Anuncios::placementId)
        .field("Recompensa", &Anuncios::Recompensa)
        .handler<&Anuncios::MostrarAnuncio>(msg::MostrarAnuncio);
}

void Anuncios::start() {
    const engine::AdSettings& ajustes = engine::RewardedAds::of(runtime()).settings();
    // An id set in the scene wins over the settings.
    if (gameId.empty()) gameId = ajustes.gameId;
    if (placementId.empty()) placementId = ajustes.placementId;
    if (!gameObject().getComponent<engine::Button>())
        engine::debugLog("Anuncios on '" + gameObject().name + "' has no button on its object to be pressed");
}

// A second press while the advert shows cannot reach the button under it, but a scene's
// own call could: one advert at a time.
void Anuncios::MostrarAnuncio() {
    if (mostrando_) return;
    mostrando_ = true;
    // The outcome may arrive after this component is gone, so the callback holds a reference it
    // can test instead of a bare this.
    engine::Ref<Anuncios> yo(this);
    engine::RewardedAds::of(runtime()).show(scene(), gameId, placementId, [yo](engine::AdOutcome o) {
        if (Anuncios* a = yo.get()) a->terminado(o);
    });
}

void Anuncios::terminado(engine::AdOutcome outcome) {
    // Lowered before the outcome is tested, so a skipped advert can be followed by another.
    mostrando_ = false;
    engine::debugLog("advert " + placementId + ": " + std::string(engine::toString(outcome)));
    if (outcome != engine::AdOutcome::Watched) return;
    // Iterates over a copy, so a reward call that changes Recompensa cannot upset the loop.
    const std::vector<engine::ButtonCall> llamadas = Recompensa;
    for (const engine::ButtonCall& c : llamadas) c.send(gameObject());
}

}  // namespace game
