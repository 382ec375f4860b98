#include "engine/ui/UiModule.h"

#include "engine/ui/Label.h"
#include "engine/ui/Meter.h"

namespace engine {
void registerUiComponents(ComponentRegistry& r) {
    r.add<Meter>("Meter").add<Label>("Label");
}
} // namespace engine
