#include "game/GameModule.h"

namespace game {
void registerComponents(engine::ComponentRegistry&) {}
}
