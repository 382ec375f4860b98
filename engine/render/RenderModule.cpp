/*
 * Registers the render components in a registry under string names, through two chains of add
 * calls that each pair a component type with its name.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/Camera.h"
#include "engine/render/Figure.h"
#include "engine/render/GroundRing.h"
#include "engine/render/HealthBar.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
void registerRenderComponents(ComponentRegistry& r) {
    r.add<Camera>("Camera").add<MeshRenderer>("MeshRenderer").add<Figure>("Figure").add<Light>("Light");
    r.add<HealthBar>("HealthBar").add<GroundRing>("GroundRing");
}
}  // namespace engine
