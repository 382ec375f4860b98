#include "engine/anim/AnimModule.h"

#include "engine/anim/Animator.h"

namespace engine {

void registerAnimComponents(ComponentRegistry& registry) { registry.add<Animator>("Animator"); }

}  // namespace engine
