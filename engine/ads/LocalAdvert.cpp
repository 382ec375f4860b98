#include "engine/ads/LocalAdvert.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

#include <cmath>

namespace engine {

namespace {

constexpr std::string_view kClose = "close";

GameObject& uiChild(Scene& scene, Transform& parent, std::string name, Vec3 at) {
    GameObject& o = scene.createObject(std::move(name), &parent);
    o.layer = layers::UI;
    o.transform().setLocalPosition(at);
    return o;
}

Label& text(Scene& scene, Transform& parent, std::string name, Vec3 at, std::string words, float size, Vec4 colour) {
    auto* l = uiChild(scene, parent, std::move(name), at).addComponent<Label>();
    l->text = std::move(words);
    l->fontSize = size;
    l->color = colour;
    l->alignment = "center";
    return *l;
}

// The advert itself: a bright card on a dimmed screen, the close button in the corner.
AdvertStandIn& build(Scene& scene, const std::string& gameId, const std::string& placementId) {
    GameObject& root = scene.createObject(std::string(LocalAdvert::kObjectName));
    root.layer = layers::UI;
    root.addComponent<Anchor>()->point = "center";
    auto* dim = root.addComponent<Panel>();
    dim->fullScreen = true;
    dim->blocksPointer = true;
    dim->color = {0.03f, 0.03f, 0.08f, 0.94f};
    auto* card = uiChild(scene, root.transform(), "Card", {0, 10, 0}).addComponent<Panel>();
    card->color = {0.96f, 0.77f, 0.19f, 1};
    card->size = {820, 440, 0};
    const Vec4 ink{0.08f, 0.06f, 0.12f, 1};
    text(scene, root.transform(), "Headline", {0, 140, 0}, "ANUNCIO DE PRUEBA", 64, ink).shadow = false;
    text(scene, root.transform(), "Line", {0, 50, 0}, "Zapatillas Rayo: deja atrás a toda la calle", 34, ink).shadow = false;
    text(scene, root.transform(), "Ids", {0, -20, 0}, "espacio " + placementId + " · juego " + gameId, 20, ink).shadow = false;
    Label& count = text(scene, root.transform(), "Countdown", {0, -120, 0}, "", 40, {1, 1, 1, 1});
    GameObject& closeObject = uiChild(scene, root.transform(), std::string(LocalAdvert::kCloseName), {560, 290, 0});
    auto* close = closeObject.addComponent<Button>();
    close->caption = "X";
    close->size = {88, 88, 0};
    close->fontSize = 40;
    ButtonCall call;
    call.target.reset(&root);
    call.message = std::string(kClose);
    close->onClick.push_back(call);
    auto* advert = root.addComponent<AdvertStandIn>();
    advert->countdown.reset(&count);
    return *advert;
}

}  // namespace

void LocalAdvert::show(Scene& scene, const std::string& gameId, const std::string& placementId, Done done) {
    if (!settings_.standInAvailable || gameId.empty() || placementId.empty()) {
        debugLog("advert '" + placementId + "' for game '" + gameId + "' unavailable: " +
                 (settings_.standInAvailable ? "no game id or placement" : "the stand-in is set to have none"));
        if (done) done(AdOutcome::Unavailable);
        return;
    }
    AdvertStandIn& advert = build(scene, gameId, placementId);
    advert.secondsLeft = settings_.standInSeconds;
    advert.done = std::move(done);
}

void AdvertStandIn::bind(Binding<AdvertStandIn>& b) {
    b.field("secondsLeft", &AdvertStandIn::secondsLeft).handler<&AdvertStandIn::close>(kClose);
}

void AdvertStandIn::start() {
    runtime().sound.setMuted(true);
    muted_ = true;
    showCountdown();
}

// Real time, so a paused game still sees the advert through.
void AdvertStandIn::update() {
    if (finished_) return;
    secondsLeft -= runtime().time.unscaledDeltaTime;
    if (secondsLeft <= 0) finish(AdOutcome::Watched);
    else showCountdown();
}

void AdvertStandIn::showCountdown() {
    if (Label* l = countdown.get())
        l->text = "Recompensa en " + std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)))) + " s";
}

void AdvertStandIn::close() {
    if (!finished_) finish(AdOutcome::Skipped);
}

void AdvertStandIn::finish(AdOutcome outcome) {
    finished_ = true;
    scene().destroy(gameObject());
    RewardedAds::Done report = std::move(done);
    done = nullptr;
    if (report) report(outcome);
}

void AdvertStandIn::onDestroy() {
    if (muted_) runtime().sound.setMuted(false);
    muted_ = false;
}

}  // namespace engine
