/*
 * Gives the component registry the names scenes use for the canvas widgets, one string per class,
 * and has the image code add its asset kind, so a widget class missing here cannot be named.
 */
#include "engine/ui/UiModule.h"

#include "engine/core/Assets.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Meter.h"
#include "engine/ui/OverlaySwitch.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PortraitPose.h"
#include "engine/ui/QualityMark.h"
#include "engine/ui/Slider.h"

namespace engine {
void registerUiComponents(ComponentRegistry& r, Assets& assets) {
    r.add<Meter>("Meter").add<Label>("Label").add<Button>("Button").add<Slider>("Slider").add<Panel>("Panel").add<Anchor>("Anchor").add<QualityMark>("QualityMark").add<OverlaySwitch>("OverlaySwitch").add<PortraitPose>("PortraitPose");
    registerImageAssets(assets);
}
}  // namespace engine
