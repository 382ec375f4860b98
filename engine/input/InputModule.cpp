/*
 * Makes the two touch widgets known to the component registry under their scene names.
 */
#include "engine/input/InputModule.h"

#include "engine/input/TouchButton.h"
#include "engine/input/TouchJoystick.h"

namespace engine {
void registerInputComponents(ComponentRegistry& r) {
    r.add<TouchJoystick>("TouchJoystick").add<TouchButton>("TouchButton");
}
}  // namespace engine
