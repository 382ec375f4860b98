// game/opponents/IA_PeleadorV02.h — the next version of the street fighter. Scenes may attach
// it; it has no fields and does nothing yet.
#pragma once

#include "engine/core/Component.h"

namespace game {

class IA_PeleadorV02 : public engine::Component {};

}  // namespace game
